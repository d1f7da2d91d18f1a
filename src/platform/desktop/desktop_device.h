// Finds out about the machine, and opens addresses on it.
#pragma once

#include <string_view>

#include "platform/address_opener.h"
#include "platform/device.h"

namespace platform {

// Gives the profile its id if it has none yet.
Device DescribeDevice(const std::filesystem::path& profile);
// Sets the language and country from a name such as "pt_BR.UTF-8". "C" and "POSIX" leave both as they are.
void ApplyLocaleName(std::string_view name, Device& device);

// Through xdg-open. A run on a virtual clock only logs.
class DesktopAddressOpener : public AddressOpener {
 public:
  bool Open(const std::string& address) override;
};

}  // namespace platform
