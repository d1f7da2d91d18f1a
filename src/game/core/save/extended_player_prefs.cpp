// The saved-values store: every saved value of the game, kept as one JSON text in one device preference.
#include "game/core/save/extended_player_prefs.h"

#include <cmath>
#include <limits>
#include <nlohmann/json.hpp>
#include <set>

#include "engine/base/json_text.h"
#include "engine/base/strings.h"
#include "game/core/save/player_prefs_value_handler.h"
#include "game/core/save/saved_value_rules.h"
#include "platform/preferences.h"
#include "platform/services.h"

namespace game {
namespace {

using Dictionary = ExtendedPlayerPrefs::Dictionary;
using Value = ExtendedPlayerPrefs::Value;
using RawJson = ExtendedPlayerPrefs::RawJson;
using nlohmann::json;

struct Store {
  std::optional<Dictionary> savedValues;
  // The last good copy's, read when first needed.
  std::optional<Dictionary> lastGood;
  // Values that a getter took as its default while absent, which an absent key reads as again.
  Dictionary defaults;
  // The store as the last write or check held it.
  std::optional<Dictionary> written;
  // Codec texts left as found for their readers to repair, which were kept aside once already.
  std::set<std::string, std::less<>> keptAsFound;
  Event<> beforeSave, gathered, replaced;
};

std::optional<Dictionary>& SavedValues() { return RunState<Store>().savedValues; }
platform::Preferences& Device() { return platform::Service<platform::Preferences>(); }

Dictionary& Loaded() {
  if (!SavedValues()) ExtendedPlayerPrefs::Load();
  return *SavedValues();
}

const Value* Stored(std::string_view key) {
  const auto found = Loaded().find(key);
  return found == Loaded().end() ? nullptr : &found->second;
}

Value FromJson(const json& value) {
  if (value.is_null()) return {};
  if (value.is_boolean()) return value.get<bool>();
  if (value.is_string()) return value.get<std::string>();
  if (value.is_number_float()) return value.get<double>();
  const bool tooLarge = value.is_number_unsigned() && !std::in_range<std::int64_t>(value.get<std::uint64_t>());
  if (value.is_number() && !tooLarge) return value.get<std::int64_t>();
  return RawJson{value.dump()};
}

struct ToJson {
  json operator()(std::monostate) const { return nullptr; }
  json operator()(const RawJson& raw) const { return json::parse(raw.text); }
  json operator()(const auto& plain) const { return plain; }
};

// The documented reading of a stored value as an int: a fraction rounds to the nearest, ties to even; true is 1, false
// and null 0; a text is parsed. None for what is no int at all.
std::optional<int> AsInt(const Value& value) {
  if (std::holds_alternative<std::monostate>(value)) return 0;
  if (const auto* flag = std::get_if<bool>(&value)) return *flag ? 1 : 0;
  if (const auto* whole = std::get_if<std::int64_t>(&value)) {
    return std::in_range<int>(*whole) ? std::optional(static_cast<int>(*whole)) : std::nullopt;
  }
  if (const auto* number = std::get_if<double>(&value)) {
    const double rounded = std::nearbyint(*number);
    const bool fits = rounded >= std::numeric_limits<int>::min() && rounded <= std::numeric_limits<int>::max();
    return fits ? std::optional(static_cast<int>(rounded)) : std::nullopt;
  }
  if (const auto* text = std::get_if<std::string>(&value)) return ParseInt(*text);
  return std::nullopt;
}

// Whether the game writes that value under a key of that rule.
bool Fits(const Value& value, const SavedValueRule& rule) {
  if (rule.type != SavedValueRule::Type::Whole) {
    const auto* text = std::get_if<std::string>(&value);
    return text && WrittenText(rule.type, *text);
  }
  const auto* whole = std::get_if<std::int64_t>(&value);
  return whole && *whole >= rule.least && *whole <= rule.most;
}

// What a value that the game never writes stands for once no sound copy is left: its documented reading, if that is
// one the game writes. Another text has none, but the army's or the formation's stays as it is, for its reader to
// keep what it can and compensate the rest.
std::optional<Value> Converted(const Value& value, const SavedValueRule& rule) {
  using enum SavedValueRule::Type;
  if ((rule.type == Army || rule.type == Formation) && std::holds_alternative<std::string>(value)) return value;
  const auto whole = rule.type == SavedValueRule::Type::Whole ? AsInt(value) : std::nullopt;
  if (!whole || *whole < rule.least || *whole > rule.most) return std::nullopt;
  return std::int64_t{*whole};
}

// A plain device preference, as the store would hold it.
struct FromDevice {
  Value operator()(int whole) const { return std::int64_t{whole}; }
  Value operator()(float number) const { return double{number}; }
  Value operator()(const std::string& text) const { return text; }
};

bool IsBlankOrNull(std::string_view text) { return Trim(text).empty() || Trim(text) == "null"; }

// None when the device's entry is damaged.
std::optional<Dictionary> ReadDeviceEntry() {
  const auto* entry = Device().Find(ExtendedPlayerPrefs::SavedValueKey);
  if (!entry) return Dictionary{};
  const auto* text = std::get_if<std::string>(entry);
  if (!text) return std::nullopt;
  return IsBlankOrNull(*text) ? Dictionary{} : ExtendedPlayerPrefs::DeserialiseToDictionary(*text);
}

const Dictionary& LastGoodValues() {
  auto& values = RunState<Store>().lastGood;
  if (!values) {
    const auto* text = std::get_if<std::string>(Device().FindLastGood(ExtendedPlayerPrefs::SavedValueKey));
    values = text ? ExtendedPlayerPrefs::DeserialiseToDictionary(*text).value_or(Dictionary{}) : Dictionary{};
  }
  return *values;
}

const Value* LastGoodValue(std::string_view key) {
  const auto found = LastGoodValues().find(key);
  return found == LastGoodValues().end() ? nullptr : &found->second;
}

std::string StoredName(std::string_view key) { return fmt::format("{}.{}", ExtendedPlayerPrefs::SavedValueKey, key); }

// A value that the game never writes under its key can only be damage: read as absent or as it converts, it would
// put a veteran back at the start, and the next save would overwrite the last good copy's sound one. So the save is
// kept aside as it was read, and the last good copy's value, if sound, takes its place, or else its conversion.
// Tells whether there was anything to mend.
bool MendStored(std::string_view key) {
  Dictionary& values = *SavedValues();
  const auto found = values.find(key);
  const auto rule = SavedValueRuleFor(key);
  if (found == values.end() || !rule || Fits(found->second, *rule)) return false;
  auto& keptAsFound = RunState<Store>().keptAsFound;
  if (keptAsFound.contains(key)) return false;
  Device().KeepAside(StoredName(key));
  if (const Value* good = LastGoodValue(key); good && Fits(*good, *rule)) {
    found->second = *good;
  } else if (auto converted = Converted(found->second, *rule)) {
    if (*converted == found->second) keptAsFound.emplace(key);
    found->second = std::move(*converted);
  } else {
    values.erase(found);
  }
  return true;
}

// The same for a plain device preference that the store has yet to take over: its mended value goes into the store
// in its place.
bool MendPlain(std::string_view key) {
  const auto* plain = Device().Find(key);
  const auto rule = SavedValueRuleFor(key);
  if (!plain || !rule || SavedValues()->contains(key)) return false;
  const Value value = std::visit(FromDevice{}, *plain);
  if (Fits(value, *rule)) return false;
  Device().KeepAside(key);
  // The last good copy's store is newer than its plain entry, if it has taken the key over.
  std::optional<Value> mended;
  if (const Value* good = LastGoodValue(key)) {
    mended = *good;
  } else if (const auto* plainGood = Device().FindLastGood(key)) {
    mended = std::visit(FromDevice{}, *plainGood);
  }
  if (!mended || !Fits(*mended, *rule)) mended = Converted(value, *rule);
  Device().DeleteKey(key);
  if (mended) SavedValues()->insert_or_assign(std::string(key), std::move(*mended));
  return true;
}

// Every value that the game never writes is found while the save is read, so that play never meets it.
bool MendAll() {
  std::vector<std::string> stored;
  for (const auto& entry : *SavedValues()) stored.push_back(entry.first);
  bool mended = false;
  for (const std::string& key : stored) mended = MendStored(key) || mended;
  for (const std::string& key : EveryRuledSavedKey()) mended = MendPlain(key) || mended;
  return mended;
}

// For a key that an import put in since; the repair is written back.
void MendOnRead(std::string_view key) {
  Loaded();
  if (MendStored(key) || MendPlain(key)) ExtendedPlayerPrefs::Save();
}

// Everything that the device's next write is to hold: the only place that serialises the store.
void Gather() {
  auto& store = RunState<Store>();
  if (SavedValues()) {
    ExtendedPlayerPrefs::BeforeSave().Raise();
    ExtendedPlayerPrefs::SetInt(ExtendedPlayerPrefs::TimeLastSavedKey,
                                ToInt(TotalSeconds(Clock::UtcNow() - ExtendedPlayerPrefs::EpochTime)));
    Device().SetString(ExtendedPlayerPrefs::SavedValueKey, ExtendedPlayerPrefs::SerialisePlayerPrefs());
    store.written = *SavedValues();
  }
  PlayerPrefsValueHandler::SaveAllDirtyPlayerPrefs();
  store.gathered.Raise();
}

// A plain entry taken over on first read is as safe as it was.
bool TakenOver(std::string_view key, const Value& value) {
  const auto* plain = Device().Find(key);
  if (!plain) return false;
  const Value taken = std::visit(FromDevice{}, *plain);
  return taken == value || (AsInt(taken) && AsInt(taken) == AsInt(value));
}

// The members of the store that differ from what the last write or check held, compared as values: a check costs no
// serialising, however large the save.
void AddChangedMembers(std::vector<std::string>& changed) {
  auto& store = RunState<Store>();
  const Dictionary& now = *SavedValues();
  if (store.written == now) return;
  static const Dictionary kNone;
  const Dictionary& old = store.written ? *store.written : kNone;
  const auto name = [](std::string_view key) { return fmt::format("{}.{}", ExtendedPlayerPrefs::SavedValueKey, key); };
  const auto isDefault = [&](const std::string& key, const Value& value) {
    const auto found = store.defaults.find(key);
    return found != store.defaults.end() && found->second == value;
  };
  for (const auto& [key, value] : now) {
    if (key == ExtendedPlayerPrefs::TimeLastSavedKey) continue;
    const auto found = old.find(key);
    const bool same = found == old.end() ? TakenOver(key, value) || isDefault(key, value) : found->second == value;
    if (!same) changed.push_back(name(key));
  }
  for (const auto& [key, value] : old) {
    if (!now.contains(key)) changed.push_back(name(key));
  }
  store.written = now;
}

// Every saved value that differs from what the last write or look held, a member of the store by its own name.
std::vector<std::string> ChangedSinceLastLook() {
  std::vector<std::string> changed;
  if (SavedValues()) ExtendedPlayerPrefs::BeforeSave().Raise();
  PlayerPrefsValueHandler::SaveAllDirtyPlayerPrefs();
  for (std::string& key : Device().ChangedSinceLastLook()) {
    // The device's copy of the store changes only in a write, or when it is emptied.
    if (key != ExtendedPlayerPrefs::SavedValueKey || !SavedValues()) changed.push_back(std::move(key));
  }
  if (SavedValues()) AddChangedMembers(changed);
  return changed;
}

}  // namespace

std::optional<int> ExtendedPlayerPrefs::FindInt(std::string_view key) {
  MendOnRead(key);
  if (const Value* stored = Stored(key)) return AsInt(*stored);
  const auto* plain = Device().Find(key);
  const auto whole = plain ? AsInt(std::visit(FromDevice{}, *plain)) : std::nullopt;
  if (whole) SetInt(key, *whole);
  return whole;
}

float ExtendedPlayerPrefs::GetFloat(std::string_view key, float defaultValue) {
  if (const auto* text = std::get_if<std::string>(Stored(key))) return ParseFloat(*text).value_or(defaultValue);
  if (const auto* number = std::get_if<double>(Stored(key))) return static_cast<float>(*number);
  if (const auto* whole = std::get_if<std::int64_t>(Stored(key))) return static_cast<float>(*whole);
  if (const auto* flag = std::get_if<bool>(Stored(key))) return *flag ? 1.f : 0.f;
  if (!Device().HasKey(key) || std::get_if<std::string>(Device().Find(key))) return defaultValue;
  const float plain = Device().GetFloat(key);
  SetFloat(key, plain);
  return plain;
}

std::optional<std::string> ExtendedPlayerPrefs::FindString(std::string_view key) {
  MendOnRead(key);
  if (const Value* stored = Stored(key)) {
    const auto* text = std::get_if<std::string>(stored);
    return text ? std::optional(*text) : std::nullopt;
  }
  const auto* plain = std::get_if<std::string>(Device().Find(key));
  if (!plain) return std::nullopt;
  SetString(key, *plain);
  return *plain;
}

std::string ExtendedPlayerPrefs::GetString(std::string_view key, std::string_view defaultValue) {
  return FindString(key).value_or(std::string(defaultValue));
}

bool ExtendedPlayerPrefs::HasKey(std::string_view key) { return Stored(key) || Device().HasKey(key); }

void ExtendedPlayerPrefs::SetInt(std::string_view key, int value) { Loaded()[std::string(key)] = std::int64_t{value}; }

void ExtendedPlayerPrefs::SetFloat(std::string_view key, float value) { Loaded()[std::string(key)] = double{value}; }

void ExtendedPlayerPrefs::SetString(std::string_view key, std::string value) {
  Loaded()[std::string(key)] = std::move(value);
}

void ExtendedPlayerPrefs::DeleteKey(std::string_view key) {
  Loaded().erase(std::string(key));
  Device().DeleteKey(key);
}

void ExtendedPlayerPrefs::DeleteAll() {
  if (SavedValues()) SavedValues()->clear();
  Device().DeleteAll();
}

void ExtendedPlayerPrefs::Load() {
  Watch();
  RunState<Store>().lastGood.reset();
  RunState<Store>().defaults.clear();
  RunState<Store>().keptAsFound.clear();
  auto values = ReadDeviceEntry();
  if (!values) {
    Device().SetAside(SavedValueKey);
    values = ReadDeviceEntry();
  }
  SavedValues() = std::move(values).value_or(Dictionary{});
  RunState<Store>().written = SavedValues();
  // The repair is written back, as any change is.
  if (MendAll()) Device().RequestWrite();
}

void ExtendedPlayerPrefs::Watch() { Device().SetHolder(Gather, ChangedSinceLastLook, "SaveManager::RequestSave()"); }

void ExtendedPlayerPrefs::Save() {
  Loaded();
  Device().RequestWrite();
}

Event<>& ExtendedPlayerPrefs::BeforeSave() { return RunState<Store>().beforeSave; }

Event<>& ExtendedPlayerPrefs::Gathered() { return RunState<Store>().gathered; }

const ExtendedPlayerPrefs::Dictionary* ExtendedPlayerPrefs::Values() {
  return SavedValues() ? &*SavedValues() : nullptr;
}

Event<>& ExtendedPlayerPrefs::Replaced() { return RunState<Store>().replaced; }

void ExtendedPlayerPrefs::TookDefault(std::string_view key) {
  if (const Value* value = Stored(key)) RunState<Store>().defaults.insert_or_assign(std::string(key), *value);
}

bool ExtendedPlayerPrefs::HoldsTakenDefault(std::string_view key) {
  const auto& defaults = RunState<Store>().defaults;
  const auto found = defaults.find(key);
  const Value* value = Stored(key);
  return found != defaults.end() && value && *value == found->second;
}

DateTime ExtendedPlayerPrefs::GetTimeLastSaved() { return EpochTime + std::chrono::seconds(GetInt(TimeLastSavedKey)); }

// Whoever holds values read from the store replaced hears of it, or would put them back at the next write.
bool ExtendedPlayerPrefs::DeserialisePlayerPrefs(std::string_view input) {
  const auto values = DeserialiseToDictionary(input);
  if (!values && !IsBlankOrNull(input)) return false;
  SavedValues() = values.value_or(Dictionary{});
  RunState<Store>().defaults.clear();
  RunState<Store>().keptAsFound.clear();
  Replaced().Raise();
  Save();
  return values.has_value();
}

std::optional<Dictionary> ExtendedPlayerPrefs::DeserialiseToDictionary(std::string_view input) {
  const auto parsed = engine::ParseJson(input);
  if (!parsed || !parsed->is_object()) return std::nullopt;
  Dictionary values;
  for (const auto& [key, value] : parsed->items()) values.emplace(key, FromJson(value));
  return values;
}

std::string ExtendedPlayerPrefs::SerialisePlayerPrefs() {
  if (!SavedValues()) return {};
  json object = json::object();
  for (const auto& [key, value] : *SavedValues()) object[key] = std::visit(ToJson{}, value);
  return object.dump(-1, ' ', false, json::error_handler_t::replace);
}

std::optional<std::vector<std::uint8_t>> ExtendedPlayerPrefs::SerialisePlayerPrefsToData() {
  if (!SavedValues()) return std::nullopt;
  const std::string text = SerialisePlayerPrefs();
  return std::vector<std::uint8_t>(text.begin(), text.end());
}

}  // namespace game
