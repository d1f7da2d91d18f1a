// Keys, ids and addresses that belong to an installation instead of to the code.
#pragma once

#include <map>
#include <string>
#include <string_view>

namespace platform {

struct Settings {
  std::map<std::string, std::string, std::less<>> values;

  // Empty when it is not set.
  std::string Get(std::string_view key) const {
    const auto found = values.find(key);
    return found == values.end() ? std::string() : found->second;
  }
};

}  // namespace platform
