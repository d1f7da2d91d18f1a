// Haptic feedback, behind the player's switch and a check of the device.
#pragma once

namespace game {

enum class HapticTypes { Selection, Success, Warning, Failure, LightImpact, MediumImpact, HeavyImpact };

class Haptics {
 public:
  static void Play(HapticTypes kind);
  // A plain buzz that ignores the switch and the check.
  static void Vibrate();

  // Play does this the first time that it is needed.
  static void Init();
  static bool IsDeviceValid();
  // Saves nothing.
  static void ToggleHaptics(bool toggle);
  // The motor holds no resources.
  static void ReleaseHaptics() {}
};

}  // namespace game
