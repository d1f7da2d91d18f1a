// Haptic feedback, behind the player's switch and a check of the device.
#include "game/core/device/haptics.h"

#include "engine/base/strings.h"
#include "game/core/master_manager.h"
#include "platform/device.h"
#include "platform/services.h"
#include "platform/vibrator.h"

namespace game {
namespace {

using platform::Vibrator;

// Older phones cannot play short effects.
constexpr float kLowestApiLevel = 25;

// One record shared by the whole run. Until Init fills it the switch counts as on, so the first
// Play gets past the switch and reaches the device check.
struct State {
  bool initialized = false, deviceHapticValid = true, hapticsActive = true;
};

std::vector<Vibrator::Pulse> Pattern(HapticTypes kind) {
  // A pause is a pulse whose second value is zero, which lets one list describe both the beats and
  // the gaps between them.
  constexpr Vibrator::Pulse kLight{20, 0.3f}, kMedium{40, 0.6f}, kHeavy{80, 1}, kPause{40, 0};
  switch (kind) {
    case HapticTypes::Selection:
      return {{10, 0.3f}};
    case HapticTypes::Success:
      return {kLight, kPause, kHeavy};
    case HapticTypes::Warning:
      return {kHeavy, kPause, kMedium};
    case HapticTypes::Failure:
      return {kMedium, kPause, kMedium, kPause, kHeavy};
    case HapticTypes::LightImpact:
      return {kLight};
    case HapticTypes::MediumImpact:
      return {kMedium};
    case HapticTypes::HeavyImpact:
      return {kHeavy};
  }
  return {};
}

}  // namespace

void Haptics::Play(HapticTypes kind) {
  const State& state = RunState<State>();
  if (!state.hapticsActive) return;
  if (!state.initialized) Init();
  // The reference sees what Init has just written, so even the first call obeys the device check.
  if (state.deviceHapticValid) platform::Service<Vibrator>().Play(Pattern(kind));
}

void Haptics::Vibrate() { platform::Service<Vibrator>().Play({{250, 1}}); }

void Haptics::Init() {
  RunState<State>() = {
      .initialized = true, .deviceHapticValid = IsDeviceValid(), .hapticsActive = MasterManager::CanPlayHaptics()};
}

// A phone describes itself as "<system and version> / API-28 (build)".
bool Haptics::IsDeviceValid() {
  // For "API-28 (build)" the piece after the hyphen is "28 (build)" and its first word is 28,
  // which passes the minimum of 25. Text without a hyphen, or without a number there, counts as
  // unsupported.
  const auto pieces = Split(platform::Service<platform::Device>().operatingSystem, '-');
  return pieces.size() > 1 && ParseFloat(Split(pieces[1], ' ')[0]).value_or(0) >= kLowestApiLevel;
}

void Haptics::ToggleHaptics(bool toggle) { RunState<State>().hapticsActive = toggle; }

}  // namespace game
