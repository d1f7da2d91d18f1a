// The preference store as one JSON file, with a second copy to fall back on.
#include "platform/desktop/file_preferences.h"

#include <cmath>
#include <limits>
#include <nlohmann/json.hpp>

#include "engine/base/files.h"
#include "engine/base/json_text.h"
#include "engine/base/log.h"
#include "engine/base/numbers.h"
#include "platform/desktop/durable_file.h"

namespace platform {
namespace {

using engine::Log;

constexpr char kFile[] = "preferences.json";
constexpr char kLastGoodFile[] = "preferences.last-good.json";
// Saving often costs a write of two files and their folder each time. Well under a second, so that the write itself
// (a few milliseconds, twenty at worst) and a slow frame on a busy machine still leave a crash losing at most the last
// second of play.
constexpr std::chrono::milliseconds kPace{750};

PacedWriter::Outcome WriteBoth(const std::filesystem::path& folder, std::string_view text) {
  for (const char* name : {kFile, kLastGoodFile}) {
    if (const auto error = WriteDurably(folder / name, text)) {
      return {error, fmt::format("{}: {}", (folder / name).string(), error.message())};
    }
  }
  return {};
}

std::optional<Preferences::Value> ToValue(const nlohmann::json& json) {
  if (json.is_string()) return json.get<std::string>();
  // One that a float cannot hold would come back as null after the next write.
  if (json.is_number_float()) {
    const double number = json.get<double>();
    if (std::abs(number) > std::numeric_limits<float>::max()) return std::nullopt;
    return static_cast<float>(number);
  }
  if (!json.is_number_integer()) return std::nullopt;
  const int whole = engine::ToInt(json.get<double>());
  return whole == json.get<double>() ? std::optional<Preferences::Value>(whole) : std::nullopt;
}

}  // namespace

FilePreferences::FilePreferences(std::filesystem::path folder)
    : folder_(std::move(folder)),
      writer_([folder = folder_](std::string_view text) { return WriteBoth(folder, text); },
              [this](const PacedWriter::Outcome& outcome) { Told(outcome); }, kPace) {
  const auto file = folder_ / kFile;
  const auto text = engine::ReadFile(file);
  if (!text && std::filesystem::exists(file)) throw engine::FatalError("Cannot read " + file.string());
  if (auto copy = Parse(engine::ReadFile(folder_ / kLastGoodFile).value_or(""))) lastGood_ = std::move(copy->values);
  if (!text) {
    if (lastGood_.empty()) return;
    Log::Error("The save {} is missing, so the last good copy {} stands in for it", file.string(), kLastGoodFile);
    values_ = lastGood_;
    FilePreferences::Flush();
    return;
  }

  const auto content = Parse(*text);
  values_ = content ? content->values : lastGood_;
  if (content && content->unreadable.empty()) return;
  KeepDamaged(*text);
  if (content) {
    for (const std::string& key : content->unreadable) TakeLastGood(key);
  }
  FilePreferences::Flush();
}

bool FilePreferences::Flush() {
  FlushSoon();
  return Settle();
}

void FilePreferences::FlushSoon() { writer_.Post(Serialise()); }

void FilePreferences::FlushThen(Written then) {
  writer_.Post(Serialise(), [then = std::move(then)](std::error_code error) { then(!error); });
}

bool FilePreferences::Settle() { return !writer_.Finish(); }

// Only a change is logged: a full disk would fail every second.
void FilePreferences::Told(const PacedWriter::Outcome& outcome) {
  const bool failed = static_cast<bool>(outcome.error);
  if (failed && !failed_) Log::Error("Cannot write the save: {}", outcome.what);
  if (!failed && failed_) Log::Info("The save reaches {} again", folder_.string());
  failed_ = failed;
}

void FilePreferences::SetAside(std::string_view key) {
  KeepDamaged(Serialise());
  TakeLastGood(key);
}

std::optional<FilePreferences::Content> FilePreferences::Parse(std::string_view text) {
  const auto json = engine::ParseJson(text);
  if (!json || !json->is_object()) return std::nullopt;
  Content content;
  for (const auto& [key, member] : json->items()) {
    if (auto value = ToValue(member)) {
      content.values.emplace(key, std::move(*value));
    } else {
      content.unreadable.push_back(key);
    }
  }
  return content;
}

std::string FilePreferences::Serialise() const {
  auto json = nlohmann::json::object();
  for (const auto& [key, value] : values_) {
    json[key] = std::visit([](const auto& held) { return nlohmann::json(held); }, value);
  }
  return json.dump(2, ' ', false, nlohmann::json::error_handler_t::replace) + '\n';
}

void FilePreferences::KeepDamaged(std::string_view text) const {
  std::filesystem::path file;
  for (int number = 1; file.empty() || std::filesystem::exists(file); ++number) {
    file = folder_ / fmt::format("preferences.damaged-{}.json", number);
  }
  if (const auto error = WriteDurably(file, text)) {
    throw engine::FatalError(
        fmt::format("The save is damaged and cannot be set aside as {}: {}", file.string(), error.message()));
  }
  Log::Error("The save is damaged and has been set aside as {}", file.string());
}

void FilePreferences::TakeLastGood(std::string_view key) {
  DeleteKey(key);
  if (const auto good = lastGood_.find(key); good != lastGood_.end()) values_.insert(lastGood_.extract(good));
}

}  // namespace platform
