// The file in the profile that stands in for every analytics server.
#include "platform/desktop/analytics_journal.h"

#include "engine/base/clock.h"
#include "engine/base/files.h"
#include "engine/base/log.h"
#include "platform/desktop/profile_file.h"

namespace platform {
namespace {

constexpr std::uintmax_t kFarPastCap = 4;

}  // namespace

void AnalyticsJournal::SetCollecting(bool collecting) {
  collecting_ = collecting;
  for (const auto& line : std::exchange(waiting_, {})) {
    if (collecting) Append(line);
  }
}

void AnalyticsJournal::Record(std::string_view channel, std::string_view event, const EventParameters& parameters) {
  if (collecting_ == false) return;
  std::string line =
      ToJson({{"time", engine::FormatDateTime(engine::Clock::UtcNow())}, {"channel", channel}, {"event", event}});
  line.insert(line.size() - 1, ",\"parameters\":" + ToJson(parameters));
  if (collecting_) {
    Append(line);
  } else {
    waiting_.push_back(std::move(line));
  }
}

void AnalyticsJournal::Append(const std::string& line) {
  std::error_code error;
  auto out = OpenOrSetAside(file_, engine::FileAccess::Append, error);
  if (out && out.Size() + line.size() >= sizeCap_) {
    out = {};
    DropOlderHalf();
    out = OpenOrSetAside(file_, engine::FileAccess::Append, error);
  }
  if (out) error = out.Write(line + '\n');
  if (error && !std::exchange(warnedOfFailure_, true)) {
    engine::Log::Warning("[Analytics] Cannot write {}: {}", file_.string(), error.message());
  }
}

void AnalyticsJournal::DropOlderHalf() const {
  // The journal never grows much past its cap, so one far past it is damage, kept aside for a fresh start.
  const std::string text = ReadOrSetAside(file_, sizeCap_ * kFarPastCap).value_or("");
  const auto kept = std::min<std::size_t>(text.size(), sizeCap_) / 2;
  const auto cut = text.find('\n', text.size() - kept);
  std::error_code ignored;  // The append that follows tells of a failure.
  if (const auto out = engine::OpenFile::Open(file_, engine::FileAccess::Replace, ignored)) {
    ignored = out.Write(cut == std::string::npos ? "" : std::string_view(text).substr(cut + 1));
  }
}

}  // namespace platform
