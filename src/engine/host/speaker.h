// Plays the game's voices on the machine's audio device.
#pragma once

#include <cstdint>
#include <mutex>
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
  void Open();
  void Close();

  // The device's thread renders it and the synthesis thread fills it, so every use takes the lock.
  Mixer mixer_;
  std::mutex mixerLock_;
  std::uint32_t device_ = 0;
  bool paused_ = false;
  std::jthread synthesis_;
};

}  // namespace engine
