// Typed, cached values that are each bound to one plain device preference and written with the next save.
#include "game/core/save/player_prefs_value_handler.h"

#include <exception>

#include "engine/base/sequences.h"
#include "game/core/save/extended_player_prefs.h"
#include "platform/preferences.h"
#include "platform/services.h"

namespace game {
namespace {

using Handlers = std::vector<Ref<PlayerPrefsValueHandler>>;
using AnyValue = PlayerPrefsValueHandler::AnyValue;

// Weak, so that a handler never has to reach it while the run's state is being dropped.
struct Registry {
  Handlers all, dirty;
  // Those that were made for a bare key.
  std::vector<std::unique_ptr<PlayerPrefsValueHandler>> owned;
};

platform::Preferences& Device() { return platform::Service<platform::Preferences>(); }

Handlers& All() {
  Handlers& all = RunState<Registry>().all;
  std::erase(all, nullptr);
  return all;
}

std::string AsText(const AnyValue& value) {
  if (const bool* flag = std::get_if<bool>(&value)) return *flag ? "True" : "False";
  return std::visit([](const auto& held) { return fmt::to_string(held); }, value);
}

std::vector<PlayerPrefsValueHandler::PrefDetails> Details(AnyValue (PlayerPrefsValueHandler::*read)() const) {
  std::vector<PlayerPrefsValueHandler::PrefDetails> details;
  for (const auto& handler : All()) {
    details.push_back({handler->PlayerPrefKey(), handler->SaveType(), (*handler.*read)()});
  }
  return details;
}

}  // namespace

PlayerPrefsValueHandler::PlayerPrefsValueHandler(std::string key) : key_(std::move(key)) { All().emplace_back(this); }

PlayerPrefsValueHandler::~PlayerPrefsValueHandler() {
  // While an error unwinds the run, such as a start that stops at a bad asset, every unsaved value goes with it, and
  // the error says why: a line for each would only bury it.
  if (!dirty_ || std::uncaught_exceptions() > 0) return;
  Log::Error(
      "PlayerPrefsValueHandler handling PlayerPref [{}] has been destroyed before it could save itself to the "
      "PlayerPrefs. Was this intentional?",
      key_);
}

bool PlayerPrefsValueHandler::Save() {
  if (SaveInternal() == SaveResult::NotModified) return false;
  Device().RequestWrite();
  return true;
}

PlayerPrefsValueHandler::SaveResult PlayerPrefsValueHandler::SaveInternal() {
  if (!std::exchange(dirty_, false)) return SaveResult::NotModified;
  WriteCurrentValue();
  return SaveResult::Saved;
}

std::string PlayerPrefsValueHandler::GetPrefValueAsString() const { return AsText(GetPrefValue()); }

std::string PlayerPrefsValueHandler::GetCurrentValueAsString() const { return AsText(GetCurrentValue()); }

void PlayerPrefsValueHandler::MarkDirty() {
  ExtendedPlayerPrefs::Watch();
  dirty_ = true;
  Handlers& dirty = RunState<Registry>().dirty;
  if (!ArrayContains(dirty, Ref(this))) dirty.emplace_back(this);
}

bool PlayerPrefsValueHandler::SaveAllDirtyPlayerPrefs() {
  bool saved = false;
  for (const auto& handler : std::exchange(RunState<Registry>().dirty, {})) {
    if (handler && handler->SaveInternal() == SaveResult::Saved) saved = true;
  }
  return saved;
}

std::vector<PlayerPrefsValueHandler::PrefDetails> PlayerPrefsValueHandler::GetSavedPlayerPrefs() {
  return Details(&PlayerPrefsValueHandler::GetPrefValue);
}

std::vector<PlayerPrefsValueHandler::PrefDetails> PlayerPrefsValueHandler::GetCurrentPlayerPrefsValues() {
  return Details(&PlayerPrefsValueHandler::GetCurrentValue);
}

template <class T>
Ref<ValueHandler<T>> PlayerPrefsValueHandler::GetOrAddHandler(std::string_view playerPrefKey, T defaultValue) {
  for (const auto& handler : All()) {
    if (handler->key_ == playerPrefKey) return handler.As<ValueHandler<T>>();
  }
  auto handler = ValueHandler<T>::BuildNew(std::string(playerPrefKey), std::move(defaultValue));
  const Ref<ValueHandler<T>> added = handler.get();
  RunState<Registry>().owned.push_back(std::move(handler));
  return added;
}

int PlayerPrefsValueHandler::GetInt(std::string_view playerPrefKey, int defaultValue) {
  return GetOrAddHandler(playerPrefKey, defaultValue)->Value();
}

float PlayerPrefsValueHandler::GetFloat(std::string_view playerPrefKey, float defaultValue) {
  return GetOrAddHandler(playerPrefKey, defaultValue)->Value();
}

bool PlayerPrefsValueHandler::GetBool(std::string_view playerPrefKey, bool defaultValue) {
  return GetOrAddHandler(playerPrefKey, defaultValue)->Value();
}

std::string PlayerPrefsValueHandler::GetString(std::string_view playerPrefKey, std::string defaultValue) {
  return GetOrAddHandler(playerPrefKey, std::move(defaultValue))->Value();
}

void PlayerPrefsValueHandler::SetInt(std::string_view playerPrefKey, int newValue) {
  GetOrAddHandler(playerPrefKey, 0)->SetValue(newValue);
}

void PlayerPrefsValueHandler::SetFloat(std::string_view playerPrefKey, float newValue) {
  GetOrAddHandler(playerPrefKey, 0.f)->SetValue(newValue);
}

void PlayerPrefsValueHandler::SetBool(std::string_view playerPrefKey, bool newValue) {
  GetOrAddHandler(playerPrefKey, false)->SetValue(newValue);
}

void PlayerPrefsValueHandler::SetString(std::string_view playerPrefKey, std::string newValue) {
  GetOrAddHandler(playerPrefKey, std::string())->SetValue(std::move(newValue));
}

bool PlayerPrefsValueHandler::HasKey(std::string_view playerPrefKey) { return Device().HasKey(playerPrefKey); }

template <class T>
const T& ValueHandler<T>::Value() const {
  if (!assignedValue_) assignedValue_ = HandlePrefGet();
  return *assignedValue_;
}

template <class T>
void ValueHandler<T>::SetValue(T value) {
  if (Value() == value) return;
  assignedValue_ = std::move(value);
  MarkDirty();
}

namespace {

// An entry as the game writes it for T: a flag is 1 or 0, and an integer serves as a float. None for any other.
template <class T>
std::optional<T> Written(const platform::Preferences::Value& entry) {
  if constexpr (std::same_as<T, std::string>) {
    if (const auto* text = std::get_if<std::string>(&entry)) return *text;
  } else if constexpr (std::same_as<T, float>) {
    if (const auto* number = std::get_if<float>(&entry)) return *number;
    if (const auto* whole = std::get_if<int>(&entry)) return static_cast<float>(*whole);
  } else if (const auto* whole = std::get_if<int>(&entry);
             whole && (!std::same_as<T, bool> || *whole == 0 || *whole == 1)) {
    return static_cast<T>(*whole);
  }
  return std::nullopt;
}

template <class T>
void Write(std::string_view key, const T& value) {
  if constexpr (std::same_as<T, std::string>) {
    Device().SetString(key, value);
  } else if constexpr (std::same_as<T, float>) {
    Device().SetFloat(key, value);
  } else {
    Device().SetInt(key, value);
  }
}

// An entry that the game never writes for T is damage, as in the saved-values store: the save is kept aside as it was
// read, and the last good copy's entry, if sound, takes its place, or else the device's reading of it as T. Either is
// written back, so that it is mended once.
template <class T>
T Read(std::string_view key, const T& defaultValue) {
  const auto* entry = Device().Find(key);
  if (!entry) return defaultValue;
  if (const auto written = Written<T>(*entry)) return *written;
  Device().KeepAside(key);
  const auto* lastGood = Device().FindLastGood(key);
  auto mended = lastGood ? Written<T>(*lastGood) : std::nullopt;
  if (!mended) {
    if constexpr (std::same_as<T, std::string>) {
      mended = Device().GetString(key, defaultValue);
    } else if constexpr (std::same_as<T, float>) {
      mended = Device().GetFloat(key, defaultValue);
    } else {
      mended = static_cast<T>(Device().GetInt(key, defaultValue));
    }
  }
  Write(key, *mended);
  Device().RequestWrite();
  return *mended;
}

}  // namespace

int PlayerPrefsValueHandler::ReadInt(std::string_view key, int defaultValue) { return Read(key, defaultValue); }

bool PlayerPrefsValueHandler::ReadBool(std::string_view key, bool defaultValue) { return Read(key, defaultValue); }

template <class T>
T ValueHandler<T>::HandlePrefGet() const {
  return Read(PlayerPrefKey(), defaultValue_);
}

template <class T>
void ValueHandler<T>::HandlePrefSet(const T& value) const {
  Write(PlayerPrefKey(), value);
}

template class ValueHandler<bool>;
template class ValueHandler<int>;
template class ValueHandler<float>;
template class ValueHandler<std::string>;

}  // namespace game
