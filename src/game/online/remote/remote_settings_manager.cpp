// Every value that operators can change remotely, each with a built-in default.
#include "game/online/remote/remote_settings_manager.h"

#include <regex>
#include <set>

#include "engine/base/sequences.h"
#include "engine/base/strings.h"
#include "game/online/remote/ab_testing_manager.h"
#include "game/online/remote/remote_keys.h"
#include "platform/remote_config.h"
#include "platform/services.h"

namespace game {
namespace {

// Keeps a table of keys for each type of value, refills the tables from the remote config and
// answers look-ups by key. UpdateSettings overwrites every current value with the config's or,
// where the config has none, with the built-in default. The static getters read only the tables,
// so they work without an instance. The component runs UpdateSettings when it is created and
// whenever the config signals completion or an update, and it asks for a fetch when the
// application gains focus. Bad values and unlisted keys are logged once and answered with a
// fallback.
platform::RemoteConfig& Config() { return platform::Service<platform::RemoteConfig>(); }

// Some values are read on every frame, so a bad one is told of once for each value that it takes, and a key that is not
// listed once.
struct Reported {
  std::set<std::string> what;
};

template <class... Args>
void ReportOnce(Log::Level level, std::string what, fmt::format_string<Args...> format, Args&&... args) {
  // The insertion fails when the same text is already in the set, which ends a repeated report
  // before any formatting. The caller decides through this text what counts as the same: with the
  // bad value in it, a new bad value is reported again.
  if (!RunState<Reported>().what.insert(std::move(what)).second) return;
  Log::Write(level, "[RemoteSettingsManager] " + fmt::format(format, std::forward<Args>(args)...));
}

// Case and outer spaces do not matter, so " TRUE " is true. Other words, such as "1" or "yes",
// give no value, which callers can tell apart from false.
std::optional<bool> ParseFlag(std::string_view text) {
  const std::string word = ToLower(Trim(text));
  return word == "true" || word == "false" ? std::optional(word == "true") : std::nullopt;
}

// Refills a list from its text. An element that does not parse still takes up its place, because
// callers read by index: "4,x,6" with a default value of 5 becomes 4, 5, 6, and the 6 stays at
// index 2.
template <class T>
void SetList(RemoteSettingsCompositeObject<T>& entry, std::optional<std::string> text) {
  // Only a missing text brings in the default list. A text that is present but empty counts as
  // set.
  entry.currentInputString = text.value_or(std::string(entry.defaultInputString));
  entry.currentValues.clear();
  for (const auto& part : Split(entry.currentInputString, ',')) {
    std::optional<T> value;
    if constexpr (std::same_as<T, bool>) {
      value = ParseFlag(part);
    } else {
      value = ParseInt(part);
    }
    if (!value) {
      // The key of the report holds the whole list and not the bad part, so a list with two bad
      // elements is reported once, naming the first.
      ReportOnce(Log::Level::Warning, fmt::format("{}={}", entry.key, entry.currentInputString),
                 "{} holds \"{}\", where \"{}\" is no {}; the default stands in for it", entry.key,
                 entry.currentInputString, part, std::same_as<T, bool> ? "flag" : "number");
    }
    entry.currentValues.push_back(value.value_or(entry.defaultValue));
  }
}

// The defaults answer even in a run that has no manager.
struct Tables : RemoteKeys {
  // Plain entries start with their default as the current value, but a list starts with only its
  // default text, which has to be parsed before an element can be read.
  Tables() {
    for (auto& entry : remoteCompositeBools) SetList(entry, std::nullopt);
    for (auto& entry : remoteCompositeInts) SetList(entry, std::nullopt);
  }
};

Tables& Keys() { return RunState<Tables>(); }

// Compares whole keys, case included, and gives null for one that is not listed. The pointer leads
// into the table itself, so it must not be kept across a change to the size of the table.
template <class Entry>
const Entry* Find(const std::vector<Entry>& table, std::string_view key) {
  const auto found = std::ranges::find(table, key, &Entry::key);
  return found == table.end() ? nullptr : &*found;
}

template <class T>
T Plain(const std::vector<RemoteSettingObject<T>>& table, std::string_view kind, std::string_view key) {
  if (const auto* entry = Find(table, key)) return entry->currentValue;
  ReportOnce(Log::Level::Error, fmt::format("{} {}", kind, key), "Could not find {} value for {}", kind, key);
  // The neutral value of the type: false, 0 or an empty text.
  return {};
}

template <class T>
T Element(const std::vector<RemoteSettingsCompositeObject<T>>& table, std::string_view key, int index) {
  constexpr bool kFlags = std::same_as<T, bool>;
  const auto* entry = Find(table, key);
  const std::string_view kind = kFlags ? "bool" : "int";
  if (!entry) {
    ReportOnce(Log::Level::Error, fmt::format("{} list {}", kind, key), "Could not find {} composite value for {}",
               kind, key);
    return {};
  }
  if (IsInRange(entry->currentValues, index)) return entry->currentValues[index];
  // The list's text is part of the report's key, so the same bad index is reported again once the
  // list has changed.
  ReportOnce(Log::Level::Error, fmt::format("{}[{}]={}", key, index, entry->currentInputString),
             "Index not in composite value {}{}", key, kFlags ? "" : ", returning default");
  // The key is known here, so the list's own default answers, and not the neutral value that an
  // unlisted key gets above.
  return entry->defaultValue;
}

// Sorted, for a look-up on every read of the values.
const std::vector<std::string>& KnownKeys() {
  // Built on the first call and then kept. That works because only the names of the keys are used,
  // and updates change the values alone.
  static const auto keys = [] {
    const RemoteKeys tables;
    auto all = ABTestingManager::RemoteKeys();
    const auto add = [&all](const auto& table) {
      for (const auto& entry : table) all.emplace_back(entry.key);
    };
    add(tables.remoteBools);
    add(tables.remoteStrings);
    add(tables.remoteInts);
    add(tables.remoteFloats);
    add(tables.remoteCompositeBools);
    add(tables.remoteCompositeInts);
    std::ranges::sort(all);
    return all;
  }();
  return keys;
}

// Remote keys may be newer than the game, so one that it does not know is passed over, told of once in case it is a
// misspelling.
void ReportUnknownKeys(const platform::RemoteConfig& config) {
  const auto& known = KnownKeys();
  for (const std::string& key : config.Keys()) {
    if (std::ranges::binary_search(known, key)) continue;
    const std::vector<std::string_view> names(known.begin(), known.end());
    ReportOnce(
        Log::Level::Warning, "unknown key " + key, "{}",
        NotAmong(fmt::format("\"{}\" is no key of this version of the game, which passes it over", key), names, key));
  }
}

// Month first, or year first; then perhaps a time, AM or PM, and a zone.
std::optional<DateTime> ParseUniversalTime(const std::string& text) {
  // Groups 1 to 3 are month, day and year, and 4 to 6 are year, month and day. Groups 7 to 9 are
  // hour, minute and second, 10 is AM or PM, and 11 to 13 are the sign, hours and minutes of the
  // zone. The code below reads them by number, so a new capturing group would shift those after
  // it.
  static const std::regex pattern(R"(\s*(?:(\d\d?)/(\d\d?)/(\d{4})|(\d{4})-(\d\d?)-(\d\d?)))"
                                  R"((?:[ T]+(\d\d?):(\d\d)(?::(\d\d))?\s*([AP]M)?)?)"
                                  R"(\s*(?:Z|GMT|UTC|([+-])(\d\d?):?(\d\d)?)?\s*)",
                                  std::regex::icase);
  std::smatch match;
  constexpr std::size_t kLongestDate = 64;
  // The length is tested first, so that the pattern is not run on a very long text. The match has
  // to cover the whole text, so a date followed by other words is refused.
  if (text.size() > kLongestDate || !std::regex_match(text, match, pattern)) return std::nullopt;
  // A group that took no part in the match has an empty text and counts as 0, so a date without a
  // time means midnight.
  const auto number = [&match](int group) { return ParseInt(match.str(group)).value_or(0); };

  int hour = number(7);
  // 12 AM becomes 0, 12 PM stays 12 and 3 PM becomes 15. An hour above 12 is already on the
  // 24-hour clock and is left alone.
  if (match[10].matched && hour <= 12) hour = hour % 12 + (ToLower(match.str(10)) == "pm" ? 12 : 0);
  const auto written = match[1].matched ? MakeDateTime(number(3), number(1), number(2), hour, number(8), number(9))
                                        : MakeDateTime(number(4), number(5), number(6), hour, number(8), number(9));
  if (!written) return std::nullopt;
  const std::chrono::minutes offset{number(12) * 60 + number(13)};
  // Universal time is the written time less the zone's offset: 10:00 +02:30 has an offset of 150
  // minutes and gives 07:30, while 10:00 -05:00 gives 15:00. Without a zone the offset is 0.
  return match.str(11) == "-" ? *written + offset : *written - offset;
}

}  // namespace

void RemoteSettingsManager::OnCreate() {
  // A further manager removes its own object before it subscribes, so only the first one answers
  // the config's signals.
  if (instance_) return Owner().Destroy();
  instance_ = this;
  Owner().KeepAcrossLoads();
  Config().completed.Subscribe(this, &RemoteSettingsManager::RemoteSettingsCompleted);
  Config().updated.Subscribe(this, &RemoteSettingsManager::RemoteSettingsUpdated);
  // Takes in what the config already holds, so that the getters need not wait for its first
  // signal.
  UpdateSettings();
}

void RemoteSettingsManager::OnApplicationFocus(bool focused) {
  if (focused) Config().Fetch();
}

bool RemoteSettingsManager::GetBool(std::string_view key) { return Plain(Keys().remoteBools, "bool", key); }
int RemoteSettingsManager::GetInt(std::string_view key) { return Plain(Keys().remoteInts, "int", key); }
float RemoteSettingsManager::GetFloat(std::string_view key) { return Plain(Keys().remoteFloats, "float", key); }
std::string RemoteSettingsManager::GetString(std::string_view key) {
  return Plain(Keys().remoteStrings, "string", key);
}

DateTime RemoteSettingsManager::GetDateTime(std::string_view key) {
  const std::string text = GetString(key);
  if (const auto time = ParseUniversalTime(text)) return *time;
  ReportOnce(Log::Level::Warning, fmt::format("{}={}", key, text), "Cannot parse {} (\"{}\") into a datetime", key,
             text);
  // An unlisted key ends up here too, since its empty text is no date. The clock is read on each
  // call, so this answer moves on with time.
  return Clock::UtcNow();
}

int RemoteSettingsManager::GetCompositeInt(std::string_view key, int index) {
  return Element(Keys().remoteCompositeInts, key, index);
}

bool RemoteSettingsManager::GetCompositeBool(std::string_view key, int index) {
  return Element(Keys().remoteCompositeBools, key, index);
}

std::optional<std::vector<int>> RemoteSettingsManager::GetCompositeValues(std::string_view key) {
  // Integer lists are searched first. No value means that the key is in neither table.
  if (const auto* entry = Find(Keys().remoteCompositeInts, key)) return entry->currentValues;
  if (const auto* entry = Find(Keys().remoteCompositeBools, key)) {
    return std::vector<int>(entry->currentValues.begin(), entry->currentValues.end());
  }
  ReportOnce(Log::Level::Error, fmt::format("list {}", key), "Could not find composite values for {}", key);
  return std::nullopt;
}

int RemoteSettingsManager::GetOverride(std::string_view key, int designed) {
  const int remote = GetInt(key);
  // Zero is a real setting and wins: with 50 designed, a remote 0 gives 0 and a remote -1 gives
  // 50. The key must be listed, because GetInt answers 0 for one that is not.
  return remote < 0 ? designed : remote;
}

int RemoteSettingsManager::GetAmount(std::string_view key) {
  const auto* entry = Find(Keys().remoteInts, key);
  return GetOverride(key, entry ? entry->defaultValue : 0);
}

int RemoteSettingsManager::GetCompositeOverride(std::string_view key, int index, int designed) {
  const int remote = GetCompositeInt(key, index);
  // An index outside the list gives the list's default value, so the designed number is used there
  // only if that default is negative.
  return remote < 0 ? designed : remote;
}

void RemoteSettingsManager::UpdateSettings() {
  const platform::RemoteConfig& config = Config();
  const auto reread = [&config](auto& table, auto find) {
    // A key that has gone from the config returns to its built-in default and does not keep its
    // last remote value.
    for (auto& entry : table) entry.currentValue = (config.*find)(entry.key).value_or(entry.defaultValue);
  };
  Tables& keys = Keys();
  reread(keys.remoteBools, &platform::RemoteConfig::FindBool);
  reread(keys.remoteFloats, &platform::RemoteConfig::FindFloat);
  reread(keys.remoteInts, &platform::RemoteConfig::FindInt);
  reread(keys.remoteStrings, &platform::RemoteConfig::FindString);
  // The config holds a list as one text, so it is looked up as a string and parsed anew on each
  // update.
  for (auto& entry : keys.remoteCompositeBools) SetList(entry, config.FindString(entry.key));
  for (auto& entry : keys.remoteCompositeInts) SetList(entry, config.FindString(entry.key));
  ReportUnknownKeys(config);
}

// A line each, since the log writes a line break within a message out as "\n".
void RemoteSettingsManager::LogValues() {
  const Tables& keys = Keys();
  const auto table = [](std::string_view name, const auto& entries, const auto& value) {
    Log::Info("{}:", name);
    for (const auto& entry : entries) Log::Info("{}:{}", entry.key, value(entry));
  };
  table("RemoteBools", keys.remoteBools, [](const auto& entry) { return FlagText(entry.currentValue); });
  table("RemoteFloats", keys.remoteFloats, [](const auto& entry) { return entry.currentValue; });
  table("RemoteInts", keys.remoteInts, [](const auto& entry) { return entry.currentValue; });
  table("RemoteStrings", keys.remoteStrings, [](const auto& entry) { return entry.currentValue; });
  // Lists are logged as the text that came in, so a bad element shows as it was written and not as
  // the default that replaced it.
  table("RemoteCompositeBools", keys.remoteCompositeBools, [](const auto& entry) { return entry.currentInputString; });
  table("RemoteCompositeInts", keys.remoteCompositeInts, [](const auto& entry) { return entry.currentInputString; });
}

bool RemoteSettingsManager::ListsCountry(std::string_view list, std::string_view country) {
  // Whole entries are compared without regard to case or the spaces around them: "us, DE" names
  // "de" but not "d". The test for an empty country comes first so that it cannot match an empty
  // entry.
  return !country.empty() && std::ranges::any_of(Split(list, ','), [country](const std::string& entry) {
    return ToLower(Trim(entry)) == ToLower(country);
  });
}

void RemoteSettingsManager::RemoteSettingsCompleted(bool wasUpdatedFromServer, bool settingsChanged, int) {
  // The tables are refilled whatever the two flags say, and before LogValues, so that the log
  // shows the new values.
  UpdateSettings();
  Log::Info("Remote Settings Completed. Was updated from server: {}, Settings Changed: {}",
            FlagText(wasUpdatedFromServer), FlagText(settingsChanged));
  LogValues();
}

void RemoteSettingsManager::RemoteSettingsUpdated() {
  UpdateSettings();
  Log::Info("Remote Settings Updated.");
  LogValues();
}

}  // namespace game
