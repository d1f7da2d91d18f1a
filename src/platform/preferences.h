// The device's preference store: integers, floats and strings by key.
#pragma once

#include <functional>
#include <map>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

#include "engine/base/log.h"
#include "engine/scene/system.h"

namespace platform {

// Changes stay in memory until a write. This base keeps them there for good; a subclass adds storage.
class Preferences : private engine::System {
 public:
  using Value = std::variant<int, float, std::string>;
  using Values = std::map<std::string, Value, std::less<>>;

  Preferences() : System(Order::Services) {}

  bool HasKey(std::string_view key) const { return values_.contains(key); }
  // An entry of another type reads as the fallback, except that an integer serves as a float.
  int GetInt(std::string_view key, int fallback = 0) const;
  float GetFloat(std::string_view key, float fallback = 0) const;
  std::string GetString(std::string_view key, std::string_view fallback = {}) const;
  // None when the key is absent.
  const Value* Find(std::string_view key) const;
  const Values& All() const { return values_; }

  void SetInt(std::string_view key, int value) { values_[std::string(key)] = value; }
  void SetFloat(std::string_view key, float value) { values_[std::string(key)] = value; }
  void SetString(std::string_view key, std::string value) { values_[std::string(key)] = std::move(value); }
  void DeleteKey(std::string_view key) { values_.erase(std::string(key)); }
  void DeleteAll() { values_.clear(); }

  // Tells on the main thread whether the write reached storage.
  using Written = std::function<void(bool written)>;

  // Names the values that differ from those of the last write or look, and makes them the new mark.
  using Changes = std::function<std::vector<std::string>()>;

  // Whoever holds values that the store has not seen yet: `gather` puts them in before each write is made, so that
  // every write is of one moment. Where the rules are checked, `changes` runs at the end of each frame that asked for
  // no write, and what it names changed without asking is a fault, which names `request` as the call that asks for a
  // write of the holder's values. One holder at a time; a second replaces the first.
  void SetHolder(std::function<void()> gather, Changes changes = {}, std::string request = "RequestWrite()");
  // The one way to save in play: one write at the end of this frame, of everything as it stands then, so that many
  // requests cost one. Writes are spaced out, and the last lands within a second of the request.
  void RequestWrite() { requested_ = true; }
  // For a step that must come only once these values are stored, such as goods after the record of their payment:
  // the same, and `then` hears how the first write to hold them went. That write does not wait for the pace.
  void RequestWriteThen(Written then);
  // For the moments after which no frame may come, the start, the quit and the loss of focus: writes everything now
  // and waits for it, and again for as long as what answered in the wait asked for more. A failure is logged and
  // leaves what was stored before whole. Tells whether the last write reached storage.
  bool WriteNowAndWait();
  // Writes what has been asked for, and waits for every write handed over. Tells whether the last reached storage.
  bool WaitForWrites();
  // For the end of the run, once nothing is left to ask: writes what the last write lacks, asked for or not, so that
  // a change made as the game shut down is not lost, and waits as WaitForWrites does. Where the rules are checked, a
  // change not asked for is a fault all the same. Without a holder's `changes`, every key is compared.
  bool WriteLastAndWait();
  // Whether the last write that has finished failed; a later success clears it.
  virtual bool WriteFailed() const { return false; }
  // Keys whose values differ from those of the last write or check, which this call makes the new mark.
  std::vector<std::string> ChangedSinceLastLook();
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
  // What the last write or check saw of a key; none when it was absent.
  const Value* FindLastLooked(std::string_view key) const;

 protected:
  // Hands the values as they stand to storage without waiting; `then`, when there is one, hears how it went.
  virtual void Store(Written then);
  // Waits for what has been handed over. Tells whether the last write reached storage.
  virtual bool Wait() { return true; }
  // For values read from storage, which are as good as written.
  void TakeAsWritten() { looked_ = values_; }

  Values values_;

 private:
  void AfterLateUpdate() override;
  void BeginFrame() override;
  void WriteGathered();
  // For the fault, says what ran in the frame that made the change, or that the run had ended.
  std::vector<std::string> Changed(bool runEnded);
  bool IsDeviceKey(std::string_view key) const;

  std::function<void()> gather_;
  Changes changes_;
  std::string holderRequest_;
  bool requested_ = false;
  std::vector<Written> waiting_;
  // This base's answers, told at the start of the next frame, as storage would tell them.
  std::vector<Written> answered_;
  Values looked_;
};

}  // namespace platform
