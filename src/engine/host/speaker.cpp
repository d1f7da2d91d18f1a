// Plays the game's voices on the machine's audio device.
#include "engine/host/speaker.h"

#include <SDL.h>
#include <fcntl.h>
#include <unistd.h>

#include "engine/audio/sound_recipe.h"
#include "engine/base/log.h"

namespace engine {
namespace {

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
  Open();
  if (device_ == 0) return;
  // All of it is ready long before the title picture has faded.
  synthesis_ = std::jthread([this, &library](const std::stop_token& stop) {
    for (auto sound = library.begin(); sound != library.end() && !stop.stop_requested(); ++sound) {
      Samples samples = Synthesise(sound->second);
      const std::scoped_lock lock(mixerLock_);
      mixer_.Load(sound->second, std::move(samples));
    }
  });
}

Speaker::~Speaker() {
  synthesis_ = {};
  Close();
}

void Speaker::Open() {
  SDL_AudioSpec wanted{.freq = kSampleRate, .format = AUDIO_F32SYS, .channels = 1, .samples = 1024};
  wanted.userdata = this;
  wanted.callback = [](void* self, Uint8* stream, int bytes) {
    auto& speaker = *static_cast<Speaker*>(self);
    const std::scoped_lock lock(speaker.mixerLock_);
    speaker.mixer_.Render({reinterpret_cast<float*>(stream), bytes / sizeof(float)});
  };
  if (const QuietStandardError quiet; SDL_WasInit(SDL_INIT_AUDIO) || SDL_InitSubSystem(SDL_INIT_AUDIO) == 0) {
    device_ = SDL_OpenAudioDevice(nullptr, 0, &wanted, nullptr, 0);
  }
  if (device_ == 0) return Log::Info("[Audio] Playing without sound: {}", SDL_GetError());
  SDL_PauseAudioDevice(device_, false);
}

void Speaker::Close() {
  if (device_ != 0) SDL_CloseAudioDevice(std::exchange(device_, 0));
}

void Speaker::Update(bool paused) {
  // No sounds were made if there was no device at the start.
  if (!synthesis_.joinable()) return;
  // A device that is merely paused still wakes its thread forty times a second.
  if (std::exchange(paused_, paused) != paused) paused ? Close() : Open();
  const auto voices = Audio::Voices();
  const std::scoped_lock lock(mixerLock_);
  mixer_.SetVoices(voices);
}

}  // namespace engine
