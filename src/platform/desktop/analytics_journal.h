// The file in the profile that stands in for every analytics server: one JSON line for each event.
#pragma once

#include <cstdint>
#include <filesystem>
#include <optional>
#include <string>
#include <vector>

#include "platform/event_parameters.h"

namespace platform {

class AnalyticsJournal {
 public:
  static constexpr std::uintmax_t kDefaultSizeCap = 1 << 20;

  explicit AnalyticsJournal(std::filesystem::path file, std::uintmax_t sizeCap = kDefaultSizeCap)
      : file_(std::move(file)), sizeCap_(sizeCap) {}

  // Until this is first called events wait in memory; then they are written or dropped, like all that follow.
  void SetCollecting(bool collecting);
  void Record(std::string_view channel, std::string_view event, const EventParameters& parameters = {});

 private:
  void Append(const std::string& line);
  void DropOlderHalf() const;

  std::filesystem::path file_;
  std::uintmax_t sizeCap_;
  std::optional<bool> collecting_;
  std::vector<std::string> waiting_;
  bool warnedOfFailure_ = false;
};

}  // namespace platform
