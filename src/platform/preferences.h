// The device's preference store: integers, floats and strings by key.
#pragma once

#include <functional>
#include <map>
#include <string>
#include <string_view>
#include <variant>

#include "engine/base/log.h"

namespace platform {

// Changes stay in memory until Flush. This base keeps them there for good; a subclass adds storage.
class Preferences {
 public:
  using Value = std::variant<int, float, std::string>;

  virtual ~Preferences() = default;

  bool HasKey(std::string_view key) const { return values_.contains(key); }
  // An entry of another type reads as the fallback, except that an integer serves as a float.
  int GetInt(std::string_view key, int fallback = 0) const;
  float GetFloat(std::string_view key, float fallback = 0) const;
  std::string GetString(std::string_view key, std::string_view fallback = {}) const;
  // None when the key is absent.
  const Value* Find(std::string_view key) const;

  void SetInt(std::string_view key, int value) { values_[std::string(key)] = value; }
  void SetFloat(std::string_view key, float value) { values_[std::string(key)] = value; }
  void SetString(std::string_view key, std::string value) { values_[std::string(key)] = std::move(value); }
  void DeleteKey(std::string_view key) { values_.erase(std::string(key)); }
  void DeleteAll() { values_.clear(); }

  // Tells on the main thread whether the write reached storage.
  using Written = std::function<void(bool written)>;

  // Writes everything to storage and waits for it, for the start and the end of a run: in play, FlushSoon. A failure
  // is logged and leaves what was stored before whole.
  virtual bool Flush() { return true; }
  // The same without waiting, and the one way to save in play: every call of a frame goes in one write at its end.
  // Writes are spaced out, each of the newest values, and the last lands within a second of the call.
  virtual void FlushSoon() { Flush(); }
  // For a step that must come only once these values are stored, such as goods after the record of their payment:
  // the same, and `then` hears how the first write to hold them went. That write does not wait for the pace.
  virtual void FlushThen(Written then) { then(Flush()); }
  // Waits for what FlushSoon has handed over. Tells whether the last write reached storage.
  virtual bool Settle() { return !WriteFailed(); }
  // Whether the last write that has finished failed; a later success clears it.
  virtual bool WriteFailed() const { return false; }
  // For content that turns out to be unreadable, which `what` names: keeps the store as it stands where no later write
  // reaches it, once a run, and logs it.
  virtual void KeepAside(std::string_view what) { engine::Log::Error("The saved {} cannot be read", what); }
  // For an entry whose content turns out to be unreadable: keeps it as KeepAside does, and puts the last good copy's
  // entry in its place, if there is one.
  virtual void SetAside(std::string_view key) {
    KeepAside(key);
    DeleteKey(key);
  }
  // The last good copy's entry, from which a part of an entry found unreadable can be had. None without one.
  virtual const Value* FindLastGood(std::string_view /*key*/) const { return nullptr; }

 protected:
  using Values = std::map<std::string, Value, std::less<>>;
  Values values_;
};

}  // namespace platform
