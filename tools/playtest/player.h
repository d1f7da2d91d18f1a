// Runs the real game on a virtual clock and acts on it only as a player could.
#pragma once

#include <cstdint>
#include <filesystem>
#include <functional>
#include <string_view>

#include "engine/base/clock.h"
#include "engine/scene/world.h"
#include "game/scenes/launch.h"

namespace playtest {

// An action that could not be carried out. The game is unharmed.
struct Failure : std::runtime_error {
  using std::runtime_error::runtime_error;
};

struct PlayerOptions {
  game::LaunchOptions launch;
  std::uint64_t seed = 1;
  engine::DateTime now = *engine::MakeDateTime(2030, 1, 15, 12);
  // Optional; hears the game's log.
  engine::Log::Sink log;
  // Optional; runs after every frame.
  std::function<void()> afterFrame;
};

// Destroying it without Quit is like killing the game: nothing more is saved. Positions are pixels from the top left.
class Player {
 public:
  static constexpr double kDefaultPatience = 120;

  // Returns with the loading scene on screen.
  explicit Player(const PlayerOptions& options);

  void RunFrames(int count = 1);
  void Wait(double seconds);
  // Until that panel, popup or sheet is fully shown.
  void Until(std::string_view name, double patience = kDefaultPatience);
  // Waits for the main scene, and accepts the consent sheet if it comes.
  void FinishLoading();
  // A target is a button's name or "X,Y". A name is pressed once the buttons take presses again. Both return when
  // the button has acted.
  void Tap(std::string_view target);
  void Tap(engine::Vec2 point);
  void Drag(std::string_view from, std::string_view to);
  void Drag(engine::Vec2 from, engine::Vec2 to);
  void Back();
  void Wheel(float notches);
  void SetFocused(bool focused);
  void SetMinimised(bool minimised);
  void MoveClock(double seconds);
  void Shot(const std::filesystem::path& file);
  // Saves; fails when that save did not reach the disk.
  void Quit();
  // Also after the game has quit by itself.
  bool HasQuit() const { return hasQuit_; }

 private:
  void RunFrame();
  engine::Vec2 Locate(std::string_view target);

  engine::World world_;
  std::function<void()> afterFrame_;
  bool hasQuit_ = false;
};

}  // namespace playtest
