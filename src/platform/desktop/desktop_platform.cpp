// Provides the desktop implementation of every platform interface.
#include "platform/desktop/desktop_platform.h"

#include <fnmatch.h>
#include <sys/stat.h>

#include <algorithm>
#include <array>

#include "engine/base/assets.h"
#include "engine/base/files.h"
#include "platform/backend/client.h"
#include "platform/desktop/backend/sqlite_leaderboards.h"
#include "platform/desktop/backend/sqlite_server.h"
#include "platform/desktop/curl_services.h"
#include "platform/desktop/desktop_device.h"
#include "platform/desktop/desktop_notifications.h"
#include "platform/desktop/desktop_share_sheet.h"
#include "platform/desktop/file_preferences.h"
#include "platform/desktop/file_remote_config.h"
#include "platform/desktop/house_ads.h"
#include "platform/desktop/keyring.h"
#include "platform/desktop/local_analytics.h"
#include "platform/desktop/profile_lock.h"
#include "platform/desktop/sheet_consent.h"
#include "platform/desktop/sheet_purchasing.h"
#include "platform/random_id.h"
#include "platform/services.h"
#include "platform/settings.h"
#include "platform/vibrator.h"

namespace platform {
namespace {

// The shipped ones are about 1 KiB.
constexpr std::uintmax_t kMaxSettingsBytes = 1 << 20;

// Refuses a key that the code never asks for.
auto TakeSettings(Settings& settings) {
  return [&settings](const engine::Data& data) {
    for (const std::string_view key : Settings::kKeys) data.Optional(key, settings.values[std::string(key)]);
  };
}

// The shipped settings, with those of the profile's optional settings.json laid over them. Either file stops the load
// on a bad key.
Settings LoadSettings(const std::filesystem::path& profile) {
  Settings settings = ReadShippedSettings();
  const auto ownFile = profile / "settings.json";
  if (const auto own = engine::ReadFile(ownFile, kMaxSettingsBytes)) {
    engine::Data::ReadInto(*own, ownFile, TakeSettings(settings));
  }
  return settings;
}

// Every file the game writes in a profile, or wrote there in an earlier version. Anything else is the player's own,
// as with a profile given as `--profile .`, and is left as it is.
constexpr std::array kWrittenFiles{"preferences.json",
                                   "preferences.last-good.json",
                                   "preferences.damaged-*.json",
                                   "device-id",
                                   "device-id.damaged-*",
                                   "lock",
                                   "backend.sqlite",
                                   "backend.sqlite-wal",
                                   "backend.sqlite-shm",
                                   "backend.sqlite-journal",
                                   "analytics.jsonl",
                                   "analytics.damaged-*.jsonl",
                                   "log.txt",
                                   "log.previous.txt",
                                   "screenshot.png",
                                   "Screenshot_*.png"};

// Also a durable write's temporary file, which a crash may have left.
bool IsWritten(std::string name) {
  if (name.ends_with(".new")) name.resize(name.size() - 4);
  return std::ranges::any_of(kWrittenFiles,
                             [&](const char* pattern) { return fnmatch(pattern, name.c_str(), 0) == 0; });
}

// The profile holds logins and password hashes: it and all that the game writes in it are the player's alone, however
// an older version left them.
void KeepPrivate(const std::filesystem::path& profile) {
  using std::filesystem::perms;
  umask(S_IRWXG | S_IRWXO);
  std::error_code ignored;
  std::filesystem::permissions(profile, perms::owner_all, ignored);
  for (const auto& entry : std::filesystem::directory_iterator(profile, ignored)) {
    if (entry.symlink_status(ignored).type() == std::filesystem::file_type::regular &&
        IsWritten(entry.path().filename().string())) {
      std::filesystem::permissions(entry.path(), perms::group_all | perms::others_all,
                                   std::filesystem::perm_options::remove, ignored);
    }
  }
}

void ProvideDeviceServices(const std::filesystem::path& profile) {
  Provide<Preferences, FilePreferences>(profile);
  const Device& device = Provide<Device>(DescribeDevice(profile));
  Provide<Vibrator>();
  Provide<AddressOpener, DesktopAddressOpener>();
  Provide<CredentialStore, Keyring>(Digest(device.uniqueId));
  Provide<Notifications, DesktopNotifications>();
  Provide<ShareSheet, DesktopShareSheet>();
  Provide<WebClient, CurlWebClient>();
  Provide<Mailer, CurlMailer>();
}

void ProvideBackend(const std::filesystem::path& file, const backend::BuiltInPlayerReader& builtInReader) {
  Provide<backend::Client>(std::make_unique<backend::SqliteServer>(
      file, backend::LoadBuiltInPlayers("backend/opponents.json", builtInReader)));
  Provide<Leaderboards, SqliteLeaderboards>(file, Service<Device>().uniqueId);
}

void ProvideCommerce(const std::filesystem::path& profile) {
  Provide<RemoteConfig, FileRemoteConfig>(profile / "remote.json");
  ProvideLocalAnalytics(profile / "analytics.jsonl");
  Provide<Consent, SheetConsent>();
  Provide<Ads, HouseAds>();
  Provide<Purchasing, SheetPurchasing>();
}

}  // namespace

const Settings& ReadShippedSettings() {
  return engine::Assets::Keep<Settings>("settings.json", [] {
    Settings settings;
    engine::Assets::ReadInto("settings.json", TakeSettings(settings));
    return settings;
  });
}

void ProvideDesktopServices(const DesktopOptions& options) {
  Provide<ProfileLock>(options.profile);
  KeepPrivate(options.profile);
  Provide<Settings>(LoadSettings(options.profile));
  ProvideDeviceServices(options.profile);
  ProvideCommerce(options.profile);
  ProvideBackend(
      std::filesystem::absolute(options.backend.empty() ? options.profile / "backend.sqlite" : options.backend),
      options.builtInReader);
}

}  // namespace platform
