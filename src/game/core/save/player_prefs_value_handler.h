// Typed, cached values that are each bound to one plain device preference and written with the next save.
#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <typeindex>
#include <variant>
#include <vector>

#include "game/prelude.h"

namespace game {

template <class T>
class ValueHandler;

class PlayerPrefsValueHandler : public Tracked {
 public:
  enum class SaveResult { NotModified, Saved };
  using AnyValue = std::variant<bool, int, float, std::string>;
  struct PrefDetails {
    std::string prefKey;
    std::type_index type;
    AnyValue value;
  };

  ~PlayerPrefsValueHandler() override;

  const std::string& PlayerPrefKey() const { return key_; }
  bool IsDirty() const { return dirty_; }
  virtual std::type_index SaveType() const = 0;

  // Writes a changed value to the device and asks for the device's write at the end of the frame; false when there
  // was no change. Every write gathers a changed value anyway, so this is only the request.
  bool Save();
  // The same without asking for the write.
  SaveResult SaveInternal();
  // What the device holds, and what the handler holds.
  virtual AnyValue GetPrefValue() const = 0;
  virtual AnyValue GetCurrentValue() const = 0;
  std::string GetPrefValueAsString() const;
  std::string GetCurrentValueAsString() const;
  std::string ToString() const { return GetCurrentValueAsString(); }

  // Writes every changed value to the device, as each of its writes does first; false when there was none.
  static bool SaveAllDirtyPlayerPrefs();
  static std::vector<PrefDetails> GetSavedPlayerPrefs();
  static std::vector<PrefDetails> GetCurrentPlayerPrefsValues();

  // By key, through the key's handler, which is made if there is none. They throw when it is of another type.
  static int GetInt(std::string_view playerPrefKey, int defaultValue);
  static float GetFloat(std::string_view playerPrefKey, float defaultValue);
  static bool GetBool(std::string_view playerPrefKey, bool defaultValue);
  static std::string GetString(std::string_view playerPrefKey, std::string defaultValue);
  static void SetInt(std::string_view playerPrefKey, int newValue);
  static void SetFloat(std::string_view playerPrefKey, float newValue);
  static void SetBool(std::string_view playerPrefKey, bool newValue);
  static void SetString(std::string_view playerPrefKey, std::string newValue);
  static bool HasKey(std::string_view playerPrefKey);
  // A plain device preference read afresh, with no handler kept, and mended as a handler's is if it is of another type.
  static int ReadInt(std::string_view key, int defaultValue);
  static bool ReadBool(std::string_view key, bool defaultValue);

 protected:
  explicit PlayerPrefsValueHandler(std::string key);
  void MarkDirty();
  virtual void WriteCurrentValue() const = 0;
  // None when the key belongs to a handler of another type.
  template <class T>
  static Ref<ValueHandler<T>> GetOrAddHandler(std::string_view playerPrefKey, T defaultValue);

 private:
  std::string key_;
  bool dirty_ = false;
};

// Neither copied nor moved: hold one as a member, or in a map or a unique_ptr.
template <class T>
class ValueHandler final : public PlayerPrefsValueHandler {
 public:
  explicit ValueHandler(std::string playerPrefKey = {}, T defaultValue = {})
      : PlayerPrefsValueHandler(std::move(playerPrefKey)), defaultValue_(std::move(defaultValue)) {}
  static std::unique_ptr<ValueHandler> BuildNew(std::string playerPrefKey, T defaultValue) {
    return std::make_unique<ValueHandler>(std::move(playerPrefKey), std::move(defaultValue));
  }

  const T& DefaultValue() const { return defaultValue_; }
  // The device is read once, on first use.
  const T& Value() const;
  void SetValue(T value);
  operator const T&() const { return Value(); }

  std::type_index SaveType() const override { return typeid(T); }
  AnyValue GetPrefValue() const override { return IsDirty() ? HandlePrefGet() : Value(); }
  AnyValue GetCurrentValue() const override { return Value(); }

 private:
  T HandlePrefGet() const;
  void HandlePrefSet(const T& value) const;
  void WriteCurrentValue() const override { HandlePrefSet(Value()); }

  T defaultValue_;
  mutable std::optional<T> assignedValue_;
};

extern template class ValueHandler<bool>;
extern template class ValueHandler<int>;
extern template class ValueHandler<float>;
extern template class ValueHandler<std::string>;

using PlayerPrefBoolValueHandler = ValueHandler<bool>;
using PlayerPrefIntValueHandler = ValueHandler<int>;
using PlayerPrefFloatValueHandler = ValueHandler<float>;
using PlayerPrefStringValueHandler = ValueHandler<std::string>;

}  // namespace game
