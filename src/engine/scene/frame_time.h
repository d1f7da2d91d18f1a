// Game time, in seconds since the run began.
#pragma once

#include <cstdint>

namespace engine {

class Time {
 public:
  static constexpr float kFixedStep = 0.02f;

  // Scaled. Inside a fixed step this is kFixedStep.
  static float Delta() { return now_.inFixedStep ? kFixedStep : now_.delta; }
  static double Now() { return now_.inFixedStep ? now_.scaled - now_.unstepped : now_.scaled; }
  static float UnscaledDelta() { return now_.unscaledDelta; }
  static double UnscaledNow() { return now_.unscaled; }

  // At 0 no further fixed step runs, not even in the current frame.
  static float Scale() { return now_.scale; }
  static void SetScale(float scale) { now_.scale = scale; }

  static std::uint64_t Frame() { return now_.frame; }
  static std::uint64_t FixedStepCount() { return now_.fixedSteps; }
  static bool InFixedStep() { return now_.inFixedStep; }
  // How far the frame lies between the last fixed step and the next, from 0 to 1.
  static float FixedStepBlend() { return static_cast<float>(now_.unstepped) / kFixedStep; }

 private:
  friend class World;
  struct State {
    double scaled = 0, unscaled = 0, unstepped = 0;
    float delta = 0, unscaledDelta = 0, scale = 1;
    std::uint64_t frame = 0, fixedSteps = 0;
    bool inFixedStep = false;
  };
  static State now_;
};

inline Time::State Time::now_;

}  // namespace engine
