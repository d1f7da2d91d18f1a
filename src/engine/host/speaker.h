// Plays the game's voices on the machine's audio device.
#pragma once

#include <cstdint>
#include <thread>

#include "engine/audio/mixer.h"

namespace engine {

// With no audio device it does nothing.
class Speaker {
 public:
  Speaker();
  Speaker(const Speaker&) = delete;
  Speaker& operator=(const Speaker&) = delete;
  ~Speaker();

  // Once a frame.
  void Update(bool paused);

 private:
  // The device's thread renders it, so every other use takes the device's lock.
  Mixer mixer_;
  std::uint32_t device_ = 0;
  bool paused_ = true;
  std::jthread synthesis_;
};

}  // namespace engine
