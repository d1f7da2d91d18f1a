// Reads the options, opens the window and runs the game.
#include <cstdlib>
#include <optional>
#include <random>

#include "engine/host/display_loss.h"
#include "engine/host/window.h"
#include "engine/scene/world.h"
#include "launch_arguments.h"

namespace {

std::filesystem::path DefaultProfile() {
  constexpr const char* kFolder = "windup-brigade";
  // A relative one is to be ignored, as the desktop's rules for these folders say.
  if (const char* data = std::getenv("XDG_DATA_HOME"); data && std::filesystem::path(data).is_absolute()) {
    return std::filesystem::path(data) / kFolder;
  }
  if (const char* home = std::getenv("HOME"); home && *home) {
    return std::filesystem::path(home) / ".local/share" / kFolder;
  }
  throw engine::FatalError("HOME is not set: name a folder for the save with --profile");
}

int Play(game::LaunchOptions options, const CLI::App& app) {
  if (options.profile.empty()) options.profile = DefaultProfile();
  engine::World world;
  engine::Random() = engine::Generator(std::random_device{}());
  game::Launch(options);
  bool quit = false;
  // Once, though the display may go away while the world quits.
  const auto quitAndSave = [&] {
    if (!std::exchange(quit, true)) world.Quit();
    return game::FinishSaving();
  };
  std::optional<engine::DisplayLoss> displayLoss;
  try {
    engine::Window window(world, "Windup Brigade", options.size);
    displayLoss.emplace([&] {
      ReportStop(app, quitAndSave() ? "The display went away, so the game has saved and stopped"
                                    : "The display went away, and the last save could not be written to " +
                                          options.profile.string());
    });
    window.Run();
  } catch (const engine::FatalError&) {
    // What the player has done so far is still whole: keep it before saying why the game stops.
    quitAndSave();
    throw;
  }
  if (!quitAndSave()) {
    throw engine::FatalError(
        fmt::format("The last save could not be written to {}: free some space on its disk or "
                    "check that the folder can be written, then start again",
                    options.profile.string()));
  }
  return 0;
}

}  // namespace

int main(int argc, char** argv) {
  CLI::App app("Windup Brigade: buy toys, merge them and watch them fight.", "windup");
  game::LaunchOptions options;
  AddLaunchArguments(app, options);
  return RunProgram(app, argc, argv, [&] { return Play(options, app); });
}
