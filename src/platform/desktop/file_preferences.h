// The preference store as one JSON file, with a second copy to fall back on.
#pragma once

#include <cstdint>
#include <filesystem>
#include <optional>
#include <string>
#include <vector>

#include "platform/desktop/paced_writer.h"
#include "platform/preferences.h"
#include "platform/store_cap.h"

namespace platform {

// Whatever cannot be read is first copied to preferences.damaged-N.json, so that no save destroys it; a file too large
// to be a save is moved there unread. The last good copy stands in for a missing file as for a damaged one; with
// neither, the start is a fresh one. Writes run on a thread of their own.
class FilePreferences : public Preferences {
 public:
  // A veteran's save is under 2 KiB, and one with a thousand toys some 30 KiB. A start from a file this size packed
  // with two million toys, whose army the game trims to its bound, takes about 1.6 s, and one of 400,000 toys under one
  // id, which their repair writes as 4.7 MB, 1 s (StartFromARepeatedArmy in the benchmarks); one of gigabytes would
  // take minutes or the memory.
  static constexpr std::uintmax_t kMaxBytes = kMaxStoreBytes;

  // Throws a FatalError for a file that exists but can be neither read nor set aside.
  explicit FilePreferences(std::filesystem::path folder);

  bool WriteFailed() const override { return failed_; }
  void KeepAside(std::string_view what) override;
  void SetAside(std::string_view key) override;
  const Value* FindLastGood(std::string_view key) const override;

 private:
  void Store(Written then) override;
  bool Wait() override;

  struct Content {
    Values values;
    // Keys whose values are of no type that the store has.
    std::vector<std::string> unreadable;
  };
  static std::optional<Content> Parse(std::string_view text);
  std::string Serialise() const;
  // None for a missing file, and for one too large to be a save, which is moved aside unread.
  std::optional<std::string> Read(const char* name) const;
  // Where the last good copy was kept, when it is damaged.
  std::optional<std::filesystem::path> TakeInLastGood(std::string_view text);
  std::filesystem::path NextDamagedFile() const;
  std::filesystem::path KeepDamaged(std::string_view text) const;
  void TakeLastGood(std::string_view key);
  void Told(const PacedWriter::Outcome& outcome);

  std::filesystem::path folder_;
  // As this run found it.
  Values lastGood_;
  // The copy of the values in use, once this run has made one.
  std::optional<std::filesystem::path> keptAs_;
  // The text that the values in use were read from, as it was read, until a copy of it is kept.
  std::optional<std::string> asRead_;
  bool failed_ = false;
  // Last, so that it finishes its writes while the rest is whole.
  PacedWriter writer_;
};

}  // namespace platform
