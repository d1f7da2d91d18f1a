// Remote settings from a flat JSON file in the profile.
#include "platform/desktop/file_remote_config.h"

#include "engine/base/data.h"
#include "engine/base/files.h"
#include "engine/scene/world.h"

namespace platform {

using engine::Log;

namespace {

// A profile's is a few hundred bytes; all of the hundred or so keys, each with a long list, would be some 10 KiB.
constexpr std::uintmax_t kMaxRemoteBytes = 1 << 20;

}  // namespace

std::optional<std::string> FileRemoteConfig::ReadText() const {
  try {
    return engine::ReadFile(file_, kMaxRemoteBytes);
  } catch (const engine::UnfitFile& error) {
    Log::Error("[RemoteConfig] {}, so the defaults hold", error.what());
    return std::nullopt;
  }
}

FileRemoteConfig::Values FileRemoteConfig::ReadValues(const std::optional<std::string>& text) const {
  if (!text) return {};
  std::optional<engine::Data> data;
  try {
    data = engine::Data::Parse(*text, file_.string());
    data->Check(data->IsObject(), "expected an object");
  } catch (const engine::AssetError& error) {
    Log::Error("[RemoteConfig] {}, so the defaults hold", error.what());
    return {};
  }
  // Parse leaves what nobody reads unchecked: keys newer than the game are the game's to report.
  Values values;
  for (const auto& [key, item] : data->Members()) {
    try {
      Value& value = values[key];
      if (item.IsFlag()) {
        value = item.As<bool>();
      } else if (item.IsWholeNumber()) {
        value = item.As<int>();
      } else if (item.IsNumber()) {
        value = item.As<float>();
      } else if (item.IsText()) {
        value = item.As<std::string>();
      }
    } catch (const engine::AssetError& error) {
      values.erase(key);
      Log::Error("[RemoteConfig] {}, so its default holds", error.what());
    }
  }
  return values;
}

std::vector<std::string> FileRemoteConfig::Keys() const {
  std::vector<std::string> keys;
  for (const auto& [key, _] : values_) keys.push_back(key);
  return keys;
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
  // Every return of the focus fetches, and a text seen before has been told of already.
  auto text = ReadText();
  if (text == text_) return;
  text_ = std::move(text);
  Values values = ReadValues(text_);
  if (values == values_) return;
  values_ = std::move(values);
  updated.Raise();
  constexpr int kOk = 200;
  completed.Raise(true, true, kOk);
}

}  // namespace platform
