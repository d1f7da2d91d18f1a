// The script language.
#include "playtest/commands.h"

#include <nlohmann/json.hpp>

#include "engine/base/strings.h"
#include "playtest/player.h"
#include "playtest/view.h"

namespace playtest {
namespace {

using namespace engine;
using Json = nlohmann::ordered_json;

// The words of a line, taken from the left.
class Words {
 public:
  // Trimming here and after each word taken keeps the rest free of blanks at both ends, so an
  // empty rest means that no word is left.
  explicit Words(std::string_view line) : rest_(Trim(line)) {}

  bool Empty() const { return rest_.empty(); }
  // For the last word no blank is found, and the npos that comes back takes all that remains.
  std::string_view Next() { return Take(rest_.find_first_of(" \t")); }
  // The rest of the line, blanks included.
  std::string_view Rest() { return Take(rest_.size()); }

  // A word that reads as a whole number takes its value from the integer parse, but it must still
  // pass the finite check.
  double Number(std::string_view word) const {
    const auto whole = ParseInt(word);
    const auto number = ParseFloat(word);
    if (!number || !std::isfinite(*number)) throw Failure(fmt::format("\"{}\" is not a number", word));
    return whole ? static_cast<double>(*whole) : *number;
  }
  // Takes the whole rest, so in "wait 2 3" the parser is given "2 3" and the 3 is not silently
  // dropped.
  double LastNumber() { return Number(Rest()); }

 private:
  // For "10,20 30,40" a length of 5 returns "10,20" and leaves "30,40".
  std::string_view Take(std::size_t length) {
    if (rest_.empty()) throw Failure("An argument is missing");
    const std::string_view taken = rest_.substr(0, length);
    rest_ = Trim(rest_.substr(taken.size()));
    return taken;
  }

  // A view into the caller's line, which must outlive this object and every word taken from it.
  std::string_view rest_;
};

// Invalid UTF-8 is replaced, since the library's strict default would throw, even while RunCommand
// is building the answer to a failure.
std::string Dump(const Json& value) { return value.dump(-1, ' ', false, Json::error_handler_t::replace); }

Json ToJson(const View& view) {
  const auto nameOrNull = [](const std::optional<std::string>& name) { return name ? Json(*name) : Json(); };
  Json buttons = Json::array(), labels = Json::array(), units = Json::array();
  for (const auto& button : view.buttons) {
    buttons.push_back({{"name", button.name}, {"x", button.at.x}, {"y", button.at.y}});
  }
  for (const auto& label : view.labels) labels.push_back({{"text", label.text}, {"overflows", label.overflows}});
  for (const auto& unit : view.units) {
    units.push_back(
        {{"player", unit.player}, {"id", unit.id}, {"rank", unit.rank}, {"x", unit.at.x}, {"y", unit.at.y}});
  }
  return {{"scene", view.scene},
          {"panels", view.panels},
          {"sliding", view.sliding},
          {"history", view.history},
          {"popup", nameOrNull(view.popup)},
          {"queued", view.queued},
          {"sheet", nameOrNull(view.sheet)},
          {"buttons", buttons},
          {"labels", labels},
          {"units", units},
          {"level", view.level},
          {"coins", view.coins},
          {"gems", view.gems},
          {"fighting", view.fighting}};
}

// A button is matched by its name, a label by its text and a unit by its id.
bool Matches(const Json& value, std::string_view expected) {
  // One matching element is enough, and an empty array matches nothing.
  if (value.is_array()) return std::ranges::any_of(value, [&](const Json& item) { return Matches(item, expected); });
  for (const char* key : {"name", "text", "id"}) {
    if (value.contains(key)) return Matches(value[key], expected);
  }
  // Numbers, booleans and null compare as their JSON text, so coins of 120 match "120" and an
  // absent popup matches "null". A string matches with or without its quotes.
  return Dump(value) == expected || (value.is_string() && value.get_ref<const std::string&>() == expected);
}

void Expect(Words& words) {
  const std::string key(words.Next());
  // Keeps inner blanks, so that a label of several words can be expected.
  const std::string_view expected = words.Rest();
  const Json view = ToJson(Look());
  if (!view.contains(key)) throw Failure(fmt::format("There is no field \"{}\"", key));
  if (!Matches(view[key], expected)) throw Failure(fmt::format("{} is {}, not {}", key, Dump(view[key]), expected));
}

Json Execute(Player& player, Words words) {
  const std::string_view command = words.Next();
  if (command == "look") return ToJson(Look());

  if (command == "wait") {
    const double seconds = words.LastNumber();
    if (seconds < 0) throw Failure("Cannot wait for a negative time");
    player.Wait(seconds);
  } else if (command == "until") {
    const std::string_view name = words.Next();
    // The patience is optional, and LastNumber would throw with nothing left to read.
    player.Until(name, words.Empty() ? Player::kDefaultPatience : words.LastNumber());
  } else if (command == "tap") {
    player.Tap(words.Rest());
  } else if (command == "drag") {
    // Taken in its own statement, because the order in which a call's arguments are evaluated is
    // unspecified and the two ends could swap.
    const std::string_view from = words.Next();
    player.Drag(from, words.Rest());
  } else if (command == "back") {
    player.Back();
  } else if (command == "wheel") {
    player.Wheel(static_cast<float>(words.LastNumber()));
  } else if (command == "focus") {
    const std::string_view state = words.Rest();
    if (state != "on" && state != "off") throw Failure("Expected \"focus on\" or \"focus off\"");
    player.SetFocused(state == "on");
  } else if (command == "minimise" || command == "restore") {
    player.SetMinimised(command == "minimise");
  } else if (command == "clock") {
    player.MoveClock(words.LastNumber());
  } else if (command == "expect") {
    Expect(words);
  } else if (command == "shot") {
    player.Shot(words.Rest());
  } else if (command == "quit") {
    player.Quit();
  } else {
    throw Failure(fmt::format("Unknown command \"{}\"", command));
  }
  return Json::object();
}

}  // namespace

// Nullopt means that the line held nothing to run, which is distinct from an answer that failed.
std::optional<Answer> RunCommand(Player& player, std::string_view line) {
  line = Trim(line);
  if (line.empty() || line.starts_with('#')) return std::nullopt;
  try {
    if (player.HasQuit() && line != "quit") throw Failure("The game has quit");
    Json answer{{"ok", true}};
    // The fields of a "look" join "ok" in one flat object; other commands add nothing.
    answer.update(Execute(player, Words(line)));
    return Answer{true, Dump(answer)};
  } catch (const FatalError&) {
    // Passes on to the caller, where the handler below would turn an exception into an answer.
    throw;
  } catch (const std::exception& error) {
    // The error starts with the line itself, as in "wait -1: Cannot wait for a negative time".
    return Answer{false, Dump({{"ok", false}, {"error", fmt::format("{}: {}", line, error.what())}})};
  }
}

}  // namespace playtest
