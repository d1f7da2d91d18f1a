// The preference store as one JSON file, with a second copy to fall back on.
#pragma once

#include <filesystem>
#include <optional>
#include <vector>

#include "platform/preferences.h"

namespace platform {

// Whatever cannot be read is first copied to preferences.damaged-N.json, so that no save destroys it.
class FilePreferences : public Preferences {
 public:
  // A missing file is a fresh start. Throws a FatalError for one that exists but can be neither read nor set aside.
  explicit FilePreferences(std::filesystem::path folder);

  bool Flush() override;
  void SetAside(std::string_view key) override;

 private:
  struct Content {
    Values values;
    // Keys whose values are of no type that the store has.
    std::vector<std::string> unreadable;
  };
  static std::optional<Content> Parse(std::string_view text);
  std::string Serialise() const;
  void KeepDamaged(std::string_view text) const;
  void TakeLastGood(std::string_view key);

  std::filesystem::path folder_;
  // As this run found it.
  Values lastGood_;
};

}  // namespace platform
