// Remote settings from a flat JSON file in the profile.
#pragma once

#include <filesystem>
#include <map>
#include <string>
#include <variant>
#include <vector>

#include "platform/remote_config.h"

namespace platform {

// The file is optional. One that is malformed is logged and holds nothing.
class FileRemoteConfig : public RemoteConfig, public engine::Tracked {
 public:
  explicit FileRemoteConfig(std::filesystem::path file)
      : file_(std::move(file)), text_(ReadText()), values_(ReadValues(text_)) {}

  std::optional<bool> FindBool(std::string_view key) const override;
  std::optional<int> FindInt(std::string_view key) const override;
  std::optional<float> FindFloat(std::string_view key) const override;
  std::optional<std::string> FindString(std::string_view key) const override;
  std::vector<std::string> Keys() const override;
  void Fetch() override;

 private:
  // Nothing stands for a list, an object or null, which no key takes.
  using Value = std::variant<std::monostate, bool, int, float, std::string>;
  using Values = std::map<std::string, Value, std::less<>>;

  std::optional<std::string> ReadText() const;
  Values ReadValues(const std::optional<std::string>& text) const;
  void FinishFetch();
  template <class T>
  std::optional<T> Find(std::string_view key) const;

  std::filesystem::path file_;
  std::optional<std::string> text_;
  Values values_;
};

}  // namespace platform
