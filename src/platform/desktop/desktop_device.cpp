// Finds out about the machine, and opens addresses on it.
#include "platform/desktop/desktop_device.h"

#include <glib.h>
#include <sys/utsname.h>

#include <algorithm>
#include <array>

#include "engine/base/clock.h"
#include "engine/base/files.h"
#include "engine/base/log.h"
#include "engine/base/strings.h"
#include "platform/desktop/durable_file.h"
#include "platform/desktop/profile_file.h"
#include "platform/random_id.h"

namespace platform {
namespace {

using engine::Log;

constexpr std::array<std::string_view, 4> kOpenableSchemes{"http://", "https://", "mailto:", "market://"};
// An id is 33 bytes; a file much larger is damage.
constexpr std::uintmax_t kMaxDeviceIdBytes = 1 << 10;

// The first variable that is set and not empty wins, in the order POSIX gives them. The view
// points into the environment, so use it before anything changes that.
std::string_view LocaleName() {
  for (const char* variable : {"LC_ALL", "LC_MESSAGES", "LANG"}) {
    if (const char* value = std::getenv(variable); value && *value) return value;
  }
  return "C";
}

// In a file of its own, so that wiping the preferences does not make a new player.
std::string ProfileId(const std::filesystem::path& profile) {
  const auto file = profile / "device-id";
  // A missing or blank file gives an empty id and so leads to a new one. Trimming removes the line
  // break written below.
  std::string id(engine::Trim(ReadOrSetAside(file, kMaxDeviceIdBytes).value_or("")));
  if (!id.empty()) return id;
  id = RandomId();
  // Going on with an unsaved id would make a new player at the next start, so failure ends the
  // run.
  if (const auto failure = WriteDurably(file, id + '\n')) throw engine::FatalError("Cannot write " + failure->What());
  return id;
}

}  // namespace

Device DescribeDevice(const std::filesystem::path& profile) {
  utsname system{};
  uname(&system);
  const std::string_view release = system.release;

  Device device;
  ApplyLocaleName(LocaleName(), device);
  device.model = fmt::format("Desktop ({})", system.machine);
  // Drops the distribution's suffix: "6.8.0-45-generic" becomes "6.8.0". Without a dash, find
  // gives npos and the whole release is kept.
  device.operatingSystem = fmt::format("{} {}", system.sysname, release.substr(0, release.find('-')));
  device.uniqueId = ProfileId(profile);
  device.dataFolder = std::filesystem::absolute(profile);
  return device;
}

void ApplyLocaleName(std::string_view name, Device& device) {
  // Encoding and modifier are cut off first, so "pt_BR.UTF-8" splits into "pt" and "BR".
  const auto parts = engine::Split(name.substr(0, name.find_first_of(".@")), '_');
  if (parts[0].empty() || parts[0] == "C" || parts[0] == "POSIX") return;
  device.language = engine::ToLower(parts[0]);
  if (parts.size() > 1) device.country = engine::ToUpper(parts[1]);
}

bool DesktopAddressOpener::Open(const std::string& address) {
  if (std::ranges::none_of(kOpenableSchemes, [&](auto scheme) { return address.starts_with(scheme); })) {
    if (!address.empty()) Log::Warning("Not opening \"{}\": it is no web, mail or store address", address);
    return false;
  }
  Log::Info("Opening {}", address);
  // Comes after the scheme check, so a virtual run still refuses what a real one would.
  if (engine::Clock::IsVirtual()) return true;

  std::string program = "xdg-open", argument = address;
  std::array<char*, 3> arguments{program.data(), argument.data(), nullptr};
  g_autoptr(GError) error = nullptr;
  // Success means only that xdg-open was started. The address is one argument with no shell in
  // between, so it needs no quoting.
  if (g_spawn_async(nullptr, arguments.data(), nullptr, G_SPAWN_SEARCH_PATH, nullptr, nullptr, nullptr, &error)) {
    return true;
  }
  Log::Warning("Cannot open {}: {}", address, error->message);
  return false;
}

}  // namespace platform
