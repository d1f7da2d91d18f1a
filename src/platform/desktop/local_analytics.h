// Every analytics and attribution service, as channels of one journal. Nothing leaves the machine.
#pragma once

#include <filesystem>

namespace platform {

void ProvideLocalAnalytics(const std::filesystem::path& journalFile);

}  // namespace platform
