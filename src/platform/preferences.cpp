// The device's preference store: integers, floats and strings by key.
#include "platform/preferences.h"

namespace platform {

const Preferences::Value* Preferences::Find(std::string_view key) const {
  const auto found = values_.find(key);
  return found == values_.end() ? nullptr : &found->second;
}

int Preferences::GetInt(std::string_view key, int fallback) const {
  const int* value = std::get_if<int>(Find(key));
  return value ? *value : fallback;
}

float Preferences::GetFloat(std::string_view key, float fallback) const {
  if (const int* whole = std::get_if<int>(Find(key))) return static_cast<float>(*whole);
  const float* value = std::get_if<float>(Find(key));
  return value ? *value : fallback;
}

std::string Preferences::GetString(std::string_view key, std::string_view fallback) const {
  const std::string* value = std::get_if<std::string>(Find(key));
  return value ? *value : std::string(fallback);
}

}  // namespace platform
