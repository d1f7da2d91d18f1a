// Values that the game's operators can change without a new build.
#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/base/event.h"

namespace platform {

class RemoteConfig {
 public:
  virtual ~RemoteConfig() = default;

  // A fetch has ended: whether the server answered, whether any value changed, and the response code.
  engine::Event<bool, bool, int> completed;
  // New values are in force.
  engine::Event<> updated;

  // None when the key is absent or holds another type.
  virtual std::optional<bool> FindBool(std::string_view key) const = 0;
  virtual std::optional<int> FindInt(std::string_view key) const = 0;
  virtual std::optional<float> FindFloat(std::string_view key) const = 0;
  virtual std::optional<std::string> FindString(std::string_view key) const = 0;
  // Every key that the values hold, whether or not this version of the game reads it.
  virtual std::vector<std::string> Keys() const = 0;

  // Looks for new values; if there are any, the notices follow on a later frame.
  virtual void Fetch() = 0;
};

}  // namespace platform
