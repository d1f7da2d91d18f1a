// Runs the real game on a virtual clock.
#include "playtest/player.h"

#include "engine/base/strings.h"
#include "engine/render/renderer.h"
#include "engine/scene/input.h"
#include "game/ui/widgets/super_button.h"
#include "playtest/view.h"

namespace playtest {
namespace {

using namespace engine;

constexpr int kFrameRate = 60;
constexpr double kFrame = 1.0 / kFrameRate;
// A hand's timing: long enough for a button's press to play out, and for the grid to see where a drag has come to.
constexpr double kPressTime = 0.05, kSettleTime = 0.22;
// A barracks tile lifts only after a short hold.
constexpr double kGripTime = 0.2;
constexpr int kDragFrames = 20, kRestFrames = 16;
constexpr int kLongestLoad = 20;

}  // namespace

Player::Player(const PlayerOptions& options) : afterFrame_(options.afterFrame) {
  Clock::SetVirtual(options.now);
  Random() = Generator(options.seed);
  if (options.log) Log::AddSink(options.log);
  game::Launch(options.launch);
  RunFrames(2);
}

void Player::RunFrame() {
  if (hasQuit_) return;
  Clock::Advance(kFrame);
  world_.RunFrame(kFrame);
  if (afterFrame_) afterFrame_();
  if (world_.QuitRequested()) Quit();
}

void Player::RunFrames(int count) {
  for (int frame = 0; frame < count && !hasQuit_; ++frame) RunFrame();
}

void Player::Wait(double seconds) { RunFrames(RoundToInt(seconds * kFrameRate)); }

void Player::Until(std::string_view name, double patience) {
  for (int framesLeft = RoundToInt(patience * kFrameRate); !IsFullyShown(name); --framesLeft) {
    if (framesLeft <= 0 || hasQuit_) throw Failure(fmt::format("{} was not shown within {} s", name, patience));
    RunFrame();
  }
}

void Player::FinishLoading() {
  for (int second = 0; second < kLongestLoad && world_.SceneName() == "Loading"; ++second) {
    if (IsFullyShown("Consent")) Tap("Consent/Accept");
    Wait(1);
  }
}

Vec2 Player::Locate(std::string_view target) {
  if (const auto parts = Split(target, ','); parts.size() == 2) {
    const auto x = ParseFloat(parts[0]), y = ParseFloat(parts[1]);
    if (!x || !y || !std::isfinite(*x + *y)) throw Failure(fmt::format("{} is not a position", target));
    return {*x, *y};
  }
  while (game::SuperButton::PressesLocked() && !hasQuit_) RunFrame();
  const auto point = FindButton(target);
  if (!point) throw Failure(fmt::format("No tap would reach a button named {}", target));
  return *point;
}

void Player::Tap(std::string_view target) { Tap(Locate(target)); }

void Player::Tap(Vec2 point) {
  Input::MovePointer(FlipY(point));
  Input::PressPointer();
  Wait(kPressTime);
  Input::ReleasePointer();
  Wait(kSettleTime);
}

void Player::Drag(std::string_view from, std::string_view to) {
  const Vec2 start = Locate(from);
  Drag(start, Locate(to));
}

void Player::Drag(Vec2 from, Vec2 to) {
  Input::MovePointer(FlipY(from));
  Input::PressPointer();
  Wait(kGripTime);
  for (int frame = 1; frame <= kDragFrames; ++frame) {
    Input::MovePointer(FlipY(Lerp(from, to, static_cast<float>(frame) / kDragFrames)));
    RunFrame();
  }
  // A resting hand still trembles, and the grid looks for the tile only while the pointer moves.
  for (int frame = 1; frame <= kRestFrames; ++frame) {
    Input::MovePointer(FlipY(to) + Vec2(frame % 2 * 0.25f, 0));
    RunFrame();
  }
  Input::ReleasePointer();
  Wait(kSettleTime);
}

void Player::Back() {
  Input::PressKey(Key::Back);
  Wait(kSettleTime);
}

void Player::Wheel(float notches) {
  Input::TurnWheel(notches);
  RunFrame();
}

void Player::SetFocused(bool focused) {
  world_.SetFocused(focused);
  RunFrame();
}

void Player::SetMinimised(bool minimised) {
  world_.SetPaused(minimised);
  RunFrame();
}

void Player::MoveClock(double seconds) {
  Clock::Advance(seconds);
  RunFrame();
}

// Draws without running a frame, so that taking pictures never changes a run.
void Player::Shot(const std::filesystem::path& file) {
  std::error_code ignored;
  if (file.has_parent_path()) std::filesystem::create_directories(file.parent_path(), ignored);
  if (!CaptureFrame().SavePng(file)) throw Failure(fmt::format("Cannot write {}", file.string()));
}

void Player::Quit() {
  if (std::exchange(hasQuit_, true)) return;
  world_.Quit();
  // As the real program does, so that a script notices a save that never reached the disk.
  if (!game::FinishSaving()) throw Failure("The last save could not be written");
}

}  // namespace playtest
