// Starts the game in a world.
#include "game/scenes/launch.h"

#include "engine/base/strings.h"
#include "engine/host/log_file.h"
#include "engine/scene/input.h"
#include "game/online/pvp/pvp_manager.h"
#include "game/scenes/scenes.h"
#include "platform/desktop/desktop_platform.h"
#include "platform/desktop/sheet_purchasing.h"
#include "platform/preferences.h"
#include "platform/services.h"

namespace game {

// Launch sets the screen size, provides the platform's services for the chosen profile, opens the
// log there and registers the scenes, in that order. FinishSaving belongs at the other end of the
// run and needs the services that Launch provided. PlatformFiles pairs the platform's own files
// with their readers for the start's check, and OpponentReader gives that check and the launch the
// same way of reading rivals.
std::optional<Vec2i> ParseScreenSize(std::string_view text) {
  const auto parts = Split(text, 'x');
  if (parts.size() != 2) return std::nullopt;
  const Vec2i size{ParseInt(parts[0]).value_or(0), ParseInt(parts[1]).value_or(0)};
  // Clamping changes a size that is out of range, so equality means that both numbers lie in 200
  // to 8192. 100x960 clamps to 200x960 and is refused, as is a part that is no number, which
  // became 0.
  return size == glm::clamp(size, 200, 8192) ? std::optional(size) : std::nullopt;
}

namespace {

platform::backend::BuiltInPlayerReader OpponentReader() {
  return {PlayFabStatisticNames::kAll, PvpManager::ReadBuiltInRivalData};
}

void ReadOpponents(std::string_view path) { platform::backend::LoadBuiltInPlayers(path, OpponentReader()); }

void ReadSettings(std::string_view) { platform::ReadShippedSettings(); }

void ReadPrices(std::string_view) { platform::SheetPurchasing::ShippedPrices(); }

constexpr RecordKind kPlatformFiles[] = {
    {"backend/opponents.json", ReadOpponents},
    {"settings.json", ReadSettings},
    {"store/prices.json", ReadPrices},
};

}  // namespace

std::span<const RecordKind> PlatformFiles() { return kPlatformFiles; }

void Launch(const LaunchOptions& options) {
  Screen::SetSize(options.size);

  // The log file waits until the profile is known to be ours, so a refused second process leaves it alone.
  const auto early = std::make_shared<std::vector<std::pair<Log::Level, std::string>>>();
  // Holds the lines weakly: the sink stays registered after Launch returns, but the list is gone
  // by then and it does nothing.
  Log::AddSink([early = std::weak_ptr(early)](Log::Level level, std::string_view message) {
    if (const auto lines = early.lock()) lines->emplace_back(level, message);
  });
  platform::ProvideDesktopServices({options.profile, options.backend, OpponentReader()});
  const Log::Sink file = FileLog(options.profile / "log.txt");
  // The early lines go in before the file becomes a sink, which keeps the log in order.
  for (const auto& [level, message] : *early) file(level, message);
  Log::AddSink(file);

  RegisterScenes();
}

bool FinishSaving() { return platform::Service<platform::Preferences>().Finish(); }

}  // namespace game
