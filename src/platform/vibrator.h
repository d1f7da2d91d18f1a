// The device's vibration motor.
#pragma once

#include <vector>

namespace platform {

// This base is a device without a motor, which a desktop is.
class Vibrator {
 public:
  struct Pulse {
    int milliseconds = 0;
    // From 0, a pause, to 1.
    float strength = 0;
  };

  virtual ~Vibrator() = default;
  virtual void Play(const std::vector<Pulse>& /*pattern*/) {}
};

}  // namespace platform
