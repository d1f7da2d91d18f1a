// Progress as the game holds it and as its save holds it.
#include "monkey/progress.h"

#include <fmt/format.h>
#include <fmt/ranges.h>

#include <algorithm>
#include <functional>
#include <nlohmann/json.hpp>
#include <set>

#include "engine/base/files.h"
#include "engine/base/json_text.h"
#include "engine/base/numbers.h"
#include "engine/base/run_state.h"
#include "engine/base/strings.h"
#include "game/battle/army/army_manager.h"
#include "game/core/master_manager.h"
#include "game/core/save/extended_player_prefs.h"
#include "game/core/save/saved_keys.h"
#include "game/progression/levels/level_manager.h"
#include "game/progression/rewards/rewards_manager.h"
#include "game/progression/wallet/inventory_manager.h"
#include "platform/desktop/sheet_purchasing.h"
#include "platform/preferences.h"
#include "platform/services.h"

namespace monkey {
namespace {

using Json = nlohmann::json;
using Store = game::ExtendedPlayerPrefs;

// The saved army's form: "kind:armyID:rank" joined by "_"; an army id of -1 marks a kind without units.
std::optional<std::vector<Progress::Unit>> ReadArmy(std::string_view text) {
  // An empty text is an empty army, while one malformed piece voids the whole text, so damage
  // can't pass for a smaller army. "2:7:1_3:-1:0" gives the single unit {2, 7, 1}: the second
  // piece must still parse, but adds nothing.
  std::vector<Progress::Unit> army;
  for (const std::string& piece : text.empty() ? std::vector<std::string>{} : engine::Split(text, '_')) {
    const auto fields = engine::Split(piece, ':');
    if (fields.size() != 3) return std::nullopt;
    const auto kind = engine::ParseInt(fields[0]), armyID = engine::ParseInt(fields[1]),
               rank = engine::ParseInt(fields[2]);
    if (!kind || !armyID || !rank) return std::nullopt;
    if (*armyID != -1) army.emplace_back(*kind, *armyID, *rank);
  }
  // Comparing two armies with == and set_difference needs both in the same order, whatever order
  // the game or the file listed them in.
  std::ranges::sort(army);
  return army;
}

// The saved formation's form: "unitID:armyID:rank:anchorX,anchorY:pivotX,pivotY" joined by "-".
std::optional<std::vector<Progress::Place>> ReadFormation(std::string_view text) {
  // Of the five fields, the army id and the pivot are kept: "9:7:1:3,4:5,6" becomes {7, 5, 6}.
  // ProgressInGame takes the same three numbers from the running game, so the two can be compared.
  // The unit id, rank and anchor are not checked.
  std::vector<Progress::Place> places;
  for (const std::string& piece : text.empty() ? std::vector<std::string>{} : engine::Split(text, '-')) {
    const auto fields = engine::Split(piece, ':');
    if (fields.size() != 5) return std::nullopt;
    const auto pivot = engine::Split(fields[4], ',');
    if (pivot.size() != 2) return std::nullopt;
    const auto armyID = engine::ParseInt(fields[1]), x = engine::ParseInt(pivot[0]), y = engine::ParseInt(pivot[1]);
    if (!armyID || !x || !y) return std::nullopt;
    places.emplace_back(*armyID, *x, *y);
  }
  std::ranges::sort(places);
  return places;
}

// "armyID@x,y" joined by "_", or "." for an empty field, so that the line keeps its fields.
std::string FormationText(const std::vector<Progress::Place>& places) {
  // Writes the places in the order given, with no sorting of its own. ReadFormationText must
  // accept what this writes, the lone "." included.
  std::vector<std::string> pieces;
  for (const auto& [armyID, x, y] : places) pieces.push_back(fmt::format("{}@{},{}", armyID, x, y));
  return pieces.empty() ? "." : fmt::to_string(fmt::join(pieces, "_"));
}

std::optional<std::vector<Progress::Place>> ReadFormationText(std::string_view text) {
  // Unlike ReadFormation, this doesn't sort: it keeps the order of the line, so a progress written
  // with sorted places comes back sorted.
  std::vector<Progress::Place> places;
  if (text == ".") return places;
  for (const std::string& piece : engine::Split(text, '_')) {
    const auto at = engine::Split(piece, '@');
    if (at.size() != 2) return std::nullopt;
    const auto tile = engine::Split(at[1], ',');
    if (tile.size() != 2) return std::nullopt;
    const auto armyID = engine::ParseInt(at[0]), x = engine::ParseInt(tile[0]), y = engine::ParseInt(tile[1]);
    if (!armyID || !x || !y) return std::nullopt;
    places.emplace_back(*armyID, *x, *y);
  }
  return places;
}

std::string ArmyText(const std::vector<Progress::Unit>& army) {
  // No units give an empty text, not ".". The line then has two spaces in a row, which FromText
  // reads as an empty field and ReadArmy as an empty army.
  std::vector<std::string> pieces;
  for (const auto& [kind, armyID, rank] : army) pieces.push_back(fmt::format("{}:{}:{}", kind, armyID, rank));
  return fmt::to_string(fmt::join(pieces, "_"));
}

// A comma list's entries, sorted.
std::vector<std::string> Entries(std::string_view list) {
  // Empty pieces go and repeats stay: "b,,a,b" becomes a, b, b. An empty list would otherwise
  // differ from no record at all, and sorting makes the order of entries irrelevant.
  auto entries = engine::Split(list, ',');
  std::erase(entries, "");
  std::ranges::sort(entries);
  return entries;
}

// The record's entries hold no comma or space; "." for none, so that the line keeps its fields.
std::string PaidText(const std::vector<std::string>& paid) {
  return paid.empty() ? "." : fmt::to_string(fmt::join(paid, ","));
}

// The keys of the fields that Progress holds typed, and the store's own key.
bool Typed(std::string_view key) {
  using enum game::SavedInts;
  using enum game::SavedStrings;
  // These keys are kept out of the values, so that a change of coins, say, is reported once as a
  // number and not again as text. The store's own key holds all saved members in one string, and
  // would differ whenever one of them did.
  static const std::vector<std::string_view> kTyped{Store::SavedValueKey,
                                                    platform::SheetPurchasing::kUnconfirmedPreference,
                                                    engine::EnumName(Coins),
                                                    engine::EnumName(Gems),
                                                    engine::EnumName(CurrentCampaignLevel),
                                                    engine::EnumName(BasicChests),
                                                    engine::EnumName(EpicChests),
                                                    engine::EnumName(SpinWheelSpinsToday),
                                                    engine::EnumName(ArmyInventory),
                                                    engine::EnumName(CurrentFormation)};
  // The keys in kMovesOnItsOwn have no typed field, but are left out of the values all the same.
  return std::ranges::find(kTyped, key) != kTyped.end() ||
         std::ranges::find(kMovesOnItsOwn, key) != std::end(kMovesOnItsOwn);
}

// A plain preference's text, the same whether read from the running store or from the file.
std::string PlainText(const platform::Preferences::Value& value) {
  // A string comes out quoted and a whole number bare, so the number 5 and the text "5" stay
  // different.
  if (const int* whole = std::get_if<int>(&value)) return std::to_string(*whole);
  if (const float* number = std::get_if<float>(&value)) return Json(double{*number}).dump();
  return Json(std::get<std::string>(value)).dump();
}

// As the preference file reads it back; none for what it would set aside.
std::optional<platform::Preferences::Value> PlainValue(const Json& json) {
  if (json.is_string()) return json.get<std::string>();
  // A whole number beyond int, such as 3000000000, fails this test and isn't a float either, so it
  // ends as none, as do booleans, nulls, arrays and objects.
  if (json.is_number_integer() && std::in_range<int>(json.get<std::int64_t>())) return json.get<int>();
  // The narrowing to float is needed for the file to agree with the running store. 0.1 in the file
  // becomes the nearest float, and PlainText then writes 0.10000000149011612 on both sides; kept
  // as a double, it would read 0.1 and look like a difference.
  if (json.is_number_float()) return static_cast<float>(json.get<double>());
  return std::nullopt;
}

// Turns a store member of whichever type into JSON text. Raw JSON passes through as it stands, so
// a difference in its spacing alone counts as a difference; types without an overload of their own
// go to the generic one.
struct MemberText {
  std::string operator()(std::monostate) const { return "null"; }
  std::string operator()(const Store::RawJson& raw) const { return raw.text; }
  std::string operator()(const auto& plain) const { return Json(plain).dump(); }
};

// The store's members over the plain preferences.
Progress::Values ValuesOf(const Progress::Values& plain, const Store::Dictionary& members,
                          const std::function<bool(std::string_view)>& defaulted) {
  // Order matters here: the plain preferences go in first and the members then overwrite them, so
  // a key found in both ends with the store's text, just as a lookup in the store would find it.
  Progress::Values values;
  for (const auto& [key, text] : plain) {
    if (!Typed(key)) values.insert_or_assign(key, text);
  }
  for (const auto& [key, value] : members) {
    if (Typed(key)) continue;
    std::string text = std::visit(MemberText{}, value);
    // The mark in front says that the game holds this value because it took a default, so a save
    // without the key is no loss. ValueDifferences and Bare both rely on the mark standing first.
    values.insert_or_assign(key, defaulted(key) ? kMayBeAbsent + text : std::move(text));
  }
  return values;
}

// Takes off one character, so the mark must stay one character long. The result is a view into
// `text`, which must outlive it.
std::string_view Bare(const std::string& text) {
  return text.starts_with(kMayBeAbsent) ? std::string_view(text).substr(1) : std::string_view(text);
}

// What differs between two sets of values, a default taken meeting its absence, each text shortened.
std::vector<std::string> ValueDifferences(const Progress::Values& shown, const Progress::Values& kept) {
  // A text of 41 characters or more is cut to 37 and three dots, 40 in all. This affects the
  // report alone: the comparison below uses the full texts.
  const auto shorten = [](std::string_view text) {
    return text.size() > 40 ? fmt::format("{}...", text.substr(0, 37)) : std::string(text);
  };
  // The union of both sides' keys, so that a key missing from either is noticed and one in both is
  // visited once. The views point into the two arguments' own keys.
  std::set<std::string_view> keys;
  for (const auto& [key, text] : shown) keys.insert(key);
  for (const auto& [key, text] : kept) keys.insert(key);
  std::vector<std::string> found;
  for (const std::string_view key : keys) {
    const auto before = shown.find(key), after = kept.find(key);
    // A value on one side alone is a difference unless it carries the mark of a default. If both
    // sides have the key, the mark is ignored and the texts must match.
    if (before == shown.end()) {
      if (!after->second.starts_with(kMayBeAbsent))
        found.push_back(fmt::format("with {} {}", key, shorten(Bare(after->second))));
    } else if (after == kept.end()) {
      if (!before->second.starts_with(kMayBeAbsent))
        found.push_back(fmt::format("without {} {}", key, shorten(Bare(before->second))));
    } else if (Bare(before->second) != Bare(after->second)) {
      found.push_back(fmt::format("{} {} -> {}", key, shorten(Bare(before->second)), shorten(Bare(after->second))));
    }
  }
  return found;
}

// The running game's values as last written out, with what they were written from.
struct LastValues {
  // `device` and `members` are copies of the inputs from which `values` was built. While both
  // still equal the current ones, ProgressInGame can use `values` again.
  platform::Preferences::Values device;
  Store::Dictionary members;
  Progress::Values values;
};

// The saved values, with the plain preferences of the file behind them, as the store looks for a key it lacks.
class SavedValues {
 public:
  SavedValues(Store::Dictionary saved, Json file) : saved_(std::move(saved)), file_(std::move(file)) {}

  std::optional<int> Int(std::string_view key) const {
    // A key found in the store settles the matter: if its value is no whole number or doesn't fit
    // an int, the result is none, and the plain preference of that name isn't consulted.
    if (const auto found = saved_.find(key); found != saved_.end()) {
      const auto* whole = std::get_if<std::int64_t>(&found->second);
      return whole && std::in_range<int>(*whole) ? std::optional(static_cast<int>(*whole)) : std::nullopt;
    }
    const Json* plain = Plain(key);
    return plain && plain->is_number_integer() ? std::optional(plain->get<int>()) : std::nullopt;
  }
  std::string Text(std::string_view key) const {
    // A stored value that isn't a string gives an empty text, again without a look at the file.
    // ReadArmy and ReadFormation then take that as no units and no places.
    if (const auto found = saved_.find(key); found != saved_.end()) {
      const auto* text = std::get_if<std::string>(&found->second);
      return text ? *text : std::string();
    }
    const Json* plain = Plain(key);
    return plain && plain->is_string() ? plain->get<std::string>() : std::string();
  }
  // Looks in the file alone, past the saved members. The pointer leads into `file_` and is good as
  // long as this object is.
  const Json* Plain(std::string_view key) const {
    const auto found = file_.find(key);
    return found == file_.end() ? nullptr : &*found;
  }

 private:
  Store::Dictionary saved_;
  Json file_;
};

}  // namespace

// The values come last, as one JSON object, since their texts may hold spaces.
std::string Progress::Text() const {
  // Nine fields and then the values, for example "120 5 3 2:7:1 7@5,6 . 1 0 2 {}". FromText picks
  // the fields by position, so a new one must be added in both, with its kFields and indices
  // adjusted.
  return fmt::format("{} {} {} {} {} {} {} {} {} {}", coins, gems, level, ArmyText(army), FormationText(formation),
                     PaidText(paid), basicChests, epicChests, spins, Json(values).dump());
}

// Reverses Text. Anything malformed gives none for the whole line, so a line cut off in the middle
// of writing isn't taken for a progress with fewer things in it.
std::optional<Progress> Progress::FromText(std::string_view text) {
  constexpr std::size_t kFields = 9;
  std::vector<std::string> fields;
  for (std::size_t start = 0; fields.size() < kFields;) {
    const auto space = text.find(' ', start);
    if (space == text.npos) return std::nullopt;
    fields.emplace_back(text.substr(start, space - start));
    start = space + 1;
    // After the ninth space, what remains of `text` is the JSON object, whose own spaces must not
    // be split on.
    if (fields.size() == kFields) text.remove_prefix(start);
  }
  const auto chests = engine::ParseInt(fields[6]), epics = engine::ParseInt(fields[7]),
             spins = engine::ParseInt(fields[8]);
  const auto values = engine::ParseJson(text);
  if (!chests || !epics || !spins || !values || !values->is_object()) return std::nullopt;
  const auto coins = engine::ParseInt(fields[0]), gems = engine::ParseInt(fields[1]),
             level = engine::ParseInt(fields[2]);
  auto army = ReadArmy(fields[3]);
  auto formation = ReadFormationText(fields[4]);
  if (!coins || !gems || !level || !army || !formation) return std::nullopt;
  // These go by position, and several neighbours are plain ints, so two swapped ones would still
  // compile. The conversion at the end needs every value to be a string, as Text writes them.
  return Progress{*coins,
                  *gems,
                  *level,
                  std::move(*army),
                  std::move(*formation),
                  fields[5] == "." ? std::vector<std::string>{} : Entries(fields[5]),
                  *chests,
                  *epics,
                  *spins,
                  values->get<Values>()};
}

// Returns a copy without the values that a start may change by itself: those in kRenewedAtStart,
// and any string that reads as a date and time, whatever its key.
Progress Progress::Unrenewed() const {
  Progress progress = *this;
  std::erase_if(progress.values, [](const auto& value) {
    const auto& [key, text] = value;
    // The mark of a default has to come off first, since the marked text isn't the JSON that was
    // written.
    const auto json = engine::ParseJson(Bare(text));
    if (json && json->is_string() && engine::ParseDateTime(json->template get<std::string>())) return true;
    return std::ranges::any_of(kRenewedAtStart, [&](std::string_view renewed) {
      // An entry that begins with an underscore stands for an ending: "_Day" would match
      // "Shop_Day". Other entries must equal the key.
      return renewed.starts_with('_') ? key.ends_with(renewed) : key == renewed;
    });
  });
  return progress;
}

// Drops the values whose keys the save lacks, so that a comparison with that save doesn't report
// them as missing. Values in both stay even if they differ, and the typed fields are untouched.
Progress Progress::HeldIn(const Progress& save) const {
  Progress progress = *this;
  std::erase_if(progress.values, [&](const auto& value) { return !save.values.contains(value.first); });
  return progress;
}

// The typed fields must be equal, and the values too save for defaults. The values are emptied in
// the copies because a plain == would count the mark of a default, or the absence of its key, as a
// difference.
bool Progress::Holds(const Progress& other) const {
  Progress mine = *this, theirs = other;
  mine.values.clear();
  theirs.values.clear();
  return mine == theirs && ValueDifferences(values, other.values).empty();
}

// Lists the differences as "coins 120 -> 100", with `shown` on the left; equal progress gives an
// empty text. RunEnds sorts losses by finding words such as "coins", "army" or "chests", followed
// by a space, in a verdict's text, so renaming them here can shift that tally.
std::string Progress::Differences(const Progress& shown, const Progress& kept) {
  std::vector<std::string> found;
  const auto compare = [&](const char* what, int a, int b) {
    if (a != b) found.push_back(fmt::format("{} {} -> {}", what, a, b));
  };
  compare("coins", shown.coins, kept.coins);
  compare("gems", shown.gems, kept.gems);
  compare("level", shown.level, kept.level);
  compare("basic chests", shown.basicChests, kept.basicChests);
  compare("epic chests", shown.epicChests, kept.epicChests);
  compare("spins", shown.spins, kept.spins);
  // set_difference needs sorted ranges and counts repeats: three units 2:7:1 shown and two kept
  // leave one missing. A unit whose rank changed appears twice, as "army without 2:7:1" and "army
  // with 2:7:2".
  std::vector<Progress::Unit> missing, extra;
  std::ranges::set_difference(shown.army, kept.army, std::back_inserter(missing));
  std::ranges::set_difference(kept.army, shown.army, std::back_inserter(extra));
  if (!missing.empty()) found.push_back(fmt::format("army without {}", ArmyText(missing)));
  if (!extra.empty()) found.push_back(fmt::format("army with {}", ArmyText(extra)));
  // A unit moved on the field likewise gives two entries, one for the tile it left and one for the
  // tile it now holds.
  std::vector<Progress::Place> gone, added;
  std::ranges::set_difference(shown.formation, kept.formation, std::back_inserter(gone));
  std::ranges::set_difference(kept.formation, shown.formation, std::back_inserter(added));
  if (!gone.empty()) found.push_back(fmt::format("field without {}", FormationText(gone)));
  if (!added.empty()) found.push_back(fmt::format("field with {}", FormationText(added)));
  std::vector<std::string> forgotten, recorded;
  std::ranges::set_difference(shown.paid, kept.paid, std::back_inserter(forgotten));
  std::ranges::set_difference(kept.paid, shown.paid, std::back_inserter(recorded));
  if (!forgotten.empty()) found.push_back(fmt::format("paid without {}", PaidText(forgotten)));
  if (!recorded.empty()) found.push_back(fmt::format("paid with {}", PaidText(recorded)));
  std::ranges::move(ValueDifferences(shown.values, kept.values), std::back_inserter(found));
  return fmt::to_string(fmt::join(found, ", "));
}

std::optional<Progress> ProgressInGame() {
  using game::MasterManager;
  // None while no game is up and initialised; the managers used below are reached through it.
  if (!MasterManager::Instance() || !MasterManager::Initialized()) return std::nullopt;
  // The round's rewards count as the player's, as a quit would bank them.
  const auto banked = [](game::Currency currency) {
    const game::InventoryManager& wallet = MasterManager::InventoryManager();
    return engine::SaturatingAdd(wallet.GetAmountOfCurrency(currency), wallet.GetRewardsThisRound(currency));
  };
  // The fields not named here start empty or at their defaults, and are filled in below.
  Progress progress{.coins = banked(game::Currency::Coins),
                    .gems = banked(game::Currency::Gems),
                    .level = MasterManager::LevelManager().CurrentCampaignLevelIndex()};
  // The game groups its units by kind. They are flattened to kind, army id and rank, the order
  // ReadArmy uses, so that both sorts agree.
  for (const auto& [kind, units] : MasterManager::ArmyManager().Army()) {
    for (const game::UnitContainer& unit : units) progress.army.emplace_back(kind, unit.armyID, unit.unitRank);
  }
  std::ranges::sort(progress.army);
  for (const game::UnitLoccationContainer& record : MasterManager::ArmyManager().CurrentFormation()) {
    progress.formation.emplace_back(record.armyID, record.pivotTile.x, record.pivotTile.y);
  }
  std::ranges::sort(progress.formation);
  const auto& device = platform::Service<platform::Preferences>();
  // The record of unconfirmed purchases is a plain preference and not a member of the store, so
  // SaveOnDisk reads it from the file directly too.
  progress.paid = Entries(device.GetString(platform::SheetPurchasing::kUnconfirmedPreference));
  const game::InventoryManager& wallet = MasterManager::InventoryManager();
  progress.basicChests = wallet.GetAmountOfChests(game::ChestTypes::BasicChest);
  progress.epicChests = wallet.GetAmountOfChests(game::ChestTypes::EpicChest);
  progress.spins = MasterManager::RewardsManager().SpinWheelSpins();
  // Where the rules are checked, each frame's end and each write has gathered the managers' tables into the store.
  // Most frames change none of it, and comparing costs less than writing the texts afresh.
  auto& last = engine::RunState<LastValues>();
  // Stands in while the store has no values. It is static so that the reference below binds to
  // something that lasts, without a copy.
  static const Store::Dictionary kNone;
  const Store::Dictionary& members = Store::Values() ? *Store::Values() : kNone;
  // The first call finds `values` empty and builds them. Later calls rebuild if either input has
  // changed, and must then store both new inputs along with the result, or the next comparison
  // would be with stale ones.
  if (last.values.empty() || last.device != device.All() || last.members != members) {
    last.device = device.All();
    last.members = members;
    Progress::Values plain;
    for (const auto& [key, value] : device.All()) plain.emplace(key, PlainText(value));
    last.values = ValuesOf(plain, members, Store::HoldsTakenDefault);
  }
  progress.values = last.values;
  return progress;
}

// With the game's own readers for the file and for the saved values in it. The army and the field are decoded here,
// though: the game's codecs are a running save manager's, and mend what they read, which would hide the very damage
// this looks for; and between sittings no game runs. Each start holds the two to agree.
std::optional<Progress> SaveOnDisk(const std::filesystem::path& profile) {
  // None means that no save could be read: no file, no JSON object, no text under the store's key,
  // or a text, army or field that doesn't decode. A caller can thus tell that from a save whose
  // amounts are all 0.
  const auto text = engine::ReadFile(profile / "preferences.json");
  if (!text) return std::nullopt;
  auto file = engine::ParseJson(*text);
  if (!file || !file->is_object()) return std::nullopt;
  const auto entry = file->find(Store::SavedValueKey);
  if (entry == file->end() || !entry->is_string()) return std::nullopt;
  auto saved = Store::DeserialiseToDictionary(entry->get<std::string>());
  if (!saved) return std::nullopt;
  Progress::Values plain;
  for (const auto& [key, member] : file->items()) {
    // What PlainValue turns down is skipped, so it looks the same as a key that isn't in the file.
    if (const auto value = PlainValue(member)) plain.emplace(key, PlainText(*value));
  }
  // The file doesn't tell which values are defaults, so none is marked here; the marks come from
  // the running game's side. This must run before the next line, which moves the dictionary and
  // the file away.
  Progress::Values all = ValuesOf(plain, *saved, [](std::string_view) { return false; });
  const SavedValues values(std::move(*saved), std::move(*file));

  auto units = ReadArmy(values.Text(engine::EnumName(game::SavedStrings::ArmyInventory)));
  auto places = ReadFormation(values.Text(engine::EnumName(game::SavedStrings::CurrentFormation)));
  if (!units || !places) return std::nullopt;
  // An amount that is absent or unusable counts as 0, so a save that has no gems entry yet equals
  // a game showing 0 gems.
  const auto number = [&](game::SavedInts key) { return values.Int(engine::EnumName(key)).value_or(0); };
  using enum game::SavedInts;
  const Json* paid = values.Plain(platform::SheetPurchasing::kUnconfirmedPreference);
  // The order must follow the declaration of Progress, as in FromText.
  return Progress{number(Coins),
                  number(Gems),
                  number(CurrentCampaignLevel),
                  std::move(*units),
                  std::move(*places),
                  paid && paid->is_string() ? Entries(paid->get<std::string>()) : std::vector<std::string>{},
                  number(BasicChests),
                  number(EpicChests),
                  number(SpinWheelSpinsToday),
                  std::move(all)};
}

}  // namespace monkey
