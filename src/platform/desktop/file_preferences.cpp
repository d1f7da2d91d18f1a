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
#include "platform/desktop/profile_file.h"

namespace platform {
namespace {

using engine::Log;

constexpr char kFile[] = "preferences.json";
constexpr char kLastGoodFile[] = "preferences.last-good.json";
// Saving often costs a write of two files and their folder each time. Well under a second, so that the write itself
// (a few milliseconds, some thirty on a busy disk) and a slow frame on a busy machine still leave a crash losing at
// most the last second of play.
constexpr std::chrono::milliseconds kPace{750};

PacedWriter::Outcome WriteBoth(const std::filesystem::path& folder, std::string_view text) {
  // What no start would read is not written: it would cost both copies, where refused it leaves them as they were.
  if (text.size() > FilePreferences::kMaxBytes) {
    return {std::make_error_code(std::errc::file_too_large),
            fmt::format("{} would be {} bytes, more than the {} that a start reads", (folder / kFile).string(),
                        text.size(), FilePreferences::kMaxBytes)};
  }
  for (const char* name : {kFile, kLastGoodFile}) {
    if (const auto failure = WriteDurably(folder / name, text)) return {failure->error, failure->What()};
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
  const bool exists = std::filesystem::exists(file);
  auto text = Read(kFile);
  const auto content = text ? Parse(*text) : std::nullopt;
  if (text && !content) {
    Log::Error("The save {} is damaged and has been set aside as {}", file.string(), KeepDamaged(*text).string());
  }
  auto copy = Read(kLastGoodFile);
  const auto lastGoodKept = copy ? TakeInLastGood(*copy) : std::nullopt;
  if (!content) {
    if (lastGood_.empty()) return;
    if (!exists) {
      Log::Error("The save {} is missing, so the last good copy {} stands in for it", file.string(), kLastGoodFile);
    }
    values_ = lastGood_;
    keptAs_ = lastGoodKept;
    if (!keptAs_) asRead_ = std::move(copy);
    WriteNowAndWait();
    return;
  }

  values_ = content->values;
  TakeAsWritten();
  if (content->unreadable.empty()) {
    asRead_ = std::move(text);
    return;
  }
  keptAs_ = KeepDamaged(*text);
  Log::Error("The save {} cannot be read at {}, so it has been set aside as {}", file.string(),
             fmt::join(content->unreadable, ", "), keptAs_->string());
  for (const std::string& key : content->unreadable) TakeLastGood(key);
  WriteNowAndWait();
}

void FilePreferences::Store(Written then) {
  if (!then) return writer_.Post(Serialise());
  writer_.Post(Serialise(), [then = std::move(then)](std::error_code error) { then(!error); });
}

bool FilePreferences::Wait() { return !writer_.Finish(); }

// Only a change is logged: a full disk would fail every second.
void FilePreferences::Told(const PacedWriter::Outcome& outcome) {
  const bool failed = static_cast<bool>(outcome.error);
  if (failed && !failed_) Log::Error("Cannot write the save: {}", outcome.what);
  if (!failed && failed_) Log::Info("The save reaches {} again", folder_.string());
  failed_ = failed;
}

void FilePreferences::KeepAside(std::string_view what) {
  // Once a run: the first copy already holds all that this run found. It is of the bytes as they were read, since
  // the damage was in them, and by now a save may have written over the file.
  if (!keptAs_) keptAs_ = KeepDamaged(asRead_ ? *asRead_ : Serialise());
  asRead_.reset();
  Log::Error("The save {} cannot be read at {}, so it has been set aside as {}", (folder_ / kFile).string(), what,
             keptAs_->string());
}

void FilePreferences::SetAside(std::string_view key) {
  KeepAside(key);
  TakeLastGood(key);
}

const Preferences::Value* FilePreferences::FindLastGood(std::string_view key) const {
  const auto found = lastGood_.find(key);
  return found == lastGood_.end() ? nullptr : &found->second;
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

std::optional<std::string> FilePreferences::Read(const char* name) const {
  const auto file = folder_ / name;
  auto text = ReadOrSetAside(file, kMaxBytes, folder_ / kFile);
  if (!text && std::filesystem::exists(file)) throw engine::FatalError("Cannot read " + file.string());
  return text;
}

std::optional<std::filesystem::path> FilePreferences::TakeInLastGood(std::string_view text) {
  const auto copy = Parse(text);
  if (copy) lastGood_ = copy->values;
  if (copy && copy->unreadable.empty()) return std::nullopt;
  const auto kept = KeepDamaged(text);
  const auto file = folder_ / kLastGoodFile;
  if (copy) {
    Log::Error("The last good copy {} cannot be read at {}, so it has been set aside as {}", file.string(),
               fmt::join(copy->unreadable, ", "), kept.string());
  } else {
    Log::Error("The last good copy {} is damaged and has been set aside as {}", file.string(), kept.string());
  }
  return kept;
}

std::filesystem::path FilePreferences::NextDamagedFile() const { return NextDamagedName(folder_ / kFile); }

std::filesystem::path FilePreferences::KeepDamaged(std::string_view text) const {
  const auto file = NextDamagedFile();
  if (const auto failure = WriteDurably(file, text)) {
    throw engine::FatalError("The save is damaged and cannot be set aside: " + failure->What());
  }
  return file;
}

void FilePreferences::TakeLastGood(std::string_view key) {
  DeleteKey(key);
  if (const auto* good = FindLastGood(key)) values_.emplace(key, *good);
}

}  // namespace platform
