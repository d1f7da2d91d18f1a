// Remote settings from a flat JSON file in the profile.
#include "platform/desktop/file_remote_config.h"

#include <nlohmann/json.hpp>

#include "engine/base/files.h"
#include "engine/base/json_text.h"
#include "engine/base/numbers.h"
#include "engine/scene/world.h"

namespace platform {

using engine::Log;

namespace {

// A profile's is a few hundred bytes; all of the hundred or so keys, each with a long list, would be some 10 KiB.
constexpr std::uintmax_t kMaxRemoteBytes = 1 << 20;

}  // namespace

FileRemoteConfig::Values FileRemoteConfig::ReadValues() const {
  std::optional<std::string> text;
  try {
    text = engine::ReadFile(file_, kMaxRemoteBytes);
  } catch (const engine::UnfitFile& error) {
    Log::Error("[RemoteConfig] {}, so the defaults hold", error.what());
  }
  if (!text) return {};
  const auto json = engine::ParseJson(*text, engine::JsonComments::Allowed);
  if (!json || !json->is_object()) {
    Log::Error("[RemoteConfig] {} is not a JSON object, so the defaults hold", file_.string());
    return {};
  }
  Values values;
  for (const auto& [key, item] : json->items()) {
    Value& value = values[key];
    if (item.is_boolean()) {
      value = item.get<bool>();
    } else if (item.is_number_integer()) {
      value = engine::ToInt(item.get<double>());
    } else if (item.is_number()) {
      value = item.get<float>();
    } else if (item.is_string()) {
      value = item.get<std::string>();
    }
  }
  return values;
}

template <class T>
std::optional<T> FileRemoteConfig::Find(std::string_view key) const {
  const auto found = values_.find(key);
  if (found == values_.end()) return std::nullopt;
  if (const T* value = std::get_if<T>(&found->second)) return *value;
  if constexpr (std::same_as<T, float>) {
    if (const int* whole = std::get_if<int>(&found->second)) return static_cast<float>(*whole);
  }
  Log::Error("[RemoteConfig] {} holds a value of the wrong type, which is ignored", key);
  return std::nullopt;
}

std::optional<bool> FileRemoteConfig::FindBool(std::string_view key) const { return Find<bool>(key); }
std::optional<int> FileRemoteConfig::FindInt(std::string_view key) const { return Find<int>(key); }
std::optional<float> FileRemoteConfig::FindFloat(std::string_view key) const { return Find<float>(key); }
std::optional<std::string> FileRemoteConfig::FindString(std::string_view key) const { return Find<std::string>(key); }

void FileRemoteConfig::Fetch() { engine::World::Current().Post(engine::Bind(*this, &FileRemoteConfig::FinishFetch)); }

void FileRemoteConfig::FinishFetch() {
  Values values = ReadValues();
  if (values == values_) return;
  values_ = std::move(values);
  updated.Raise();
  constexpr int kOk = 200;
  completed.Raise(true, true, kOk);
}

}  // namespace platform
