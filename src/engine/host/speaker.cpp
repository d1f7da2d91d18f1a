// Plays the game's voices on the machine's audio device.
#include "engine/host/speaker.h"

#include <SDL.h>
#include <fcntl.h>
#include <unistd.h>

#include <mutex>

#include "engine/audio/sound_recipe.h"
#include "engine/base/log.h"

namespace engine {
namespace {

struct DeviceLock {
  SDL_AudioDeviceID device;
  void lock() const { SDL_LockAudioDevice(device); }
  void unlock() const { SDL_UnlockAudioDevice(device); }
};

// On a machine with no sound card the audio libraries print a screenful while they look for one.
class QuietStandardError {
 public:
  QuietStandardError() : saved_(dup(STDERR_FILENO)) {
    const int nowhere = open("/dev/null", O_WRONLY);
    dup2(nowhere, STDERR_FILENO);
    close(nowhere);
  }
  QuietStandardError(const QuietStandardError&) = delete;
  QuietStandardError& operator=(const QuietStandardError&) = delete;
  ~QuietStandardError() {
    dup2(saved_, STDERR_FILENO);
    close(saved_);
  }

 private:
  int saved_;
};

}  // namespace

Speaker::Speaker() {
  const SoundLibrary& library = Sounds();
  SDL_AudioSpec wanted{.freq = kSampleRate, .format = AUDIO_F32SYS, .channels = 1, .samples = 1024};
  wanted.userdata = &mixer_;
  wanted.callback = [](void* mixer, Uint8* stream, int bytes) {
    static_cast<Mixer*>(mixer)->Render({reinterpret_cast<float*>(stream), bytes / sizeof(float)});
  };
  if (const QuietStandardError quiet; SDL_InitSubSystem(SDL_INIT_AUDIO) == 0) {
    device_ = SDL_OpenAudioDevice(nullptr, 0, &wanted, nullptr, 0);
  }
  if (device_ == 0) {
    Log::Info("[Audio] Playing without sound: {}", SDL_GetError());
    return;
  }
  // All of it is ready long before the title picture has faded.
  synthesis_ = std::jthread([this, &library](const std::stop_token& stop) {
    for (auto sound = library.begin(); sound != library.end() && !stop.stop_requested(); ++sound) {
      Samples samples = Synthesise(sound->second);
      DeviceLock device{device_};
      const std::scoped_lock lock(device);
      mixer_.Load(sound->second, std::move(samples));
    }
  });
}

Speaker::~Speaker() {
  synthesis_ = {};
  if (device_ != 0) SDL_CloseAudioDevice(device_);
}

void Speaker::Update(bool paused) {
  if (device_ == 0) return;
  if (std::exchange(paused_, paused) != paused) SDL_PauseAudioDevice(device_, paused);
  const auto voices = Audio::Voices();
  DeviceLock device{device_};
  const std::scoped_lock lock(device);
  mixer_.SetVoices(voices);
}

}  // namespace engine
