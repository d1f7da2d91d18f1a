// Provides the desktop implementation of every platform interface.
#include "platform/desktop/desktop_platform.h"

#include "engine/base/assets.h"
#include "engine/base/files.h"
#include "platform/services.h"
#include "platform/settings.h"

namespace platform {
namespace {

// The shipped settings, with those of the profile's optional settings.json laid over them.
Settings LoadSettings(const std::filesystem::path& profile) {
  Settings settings;
  const auto take = [&](const engine::Data& data) {
    for (const auto& [key, value] : data.Members()) settings.values[key] = value.As<std::string>();
  };
  take(engine::Assets::ReadData("settings.json"));
  const auto ownFile = profile / "settings.json";
  if (const auto own = engine::ReadFile(ownFile)) take(engine::Data::Parse(*own, ownFile));
  return settings;
}

}  // namespace

void ProvideDesktopServices(const DesktopOptions& options) { Provide<Settings>(LoadSettings(options.profile)); }

}  // namespace platform
