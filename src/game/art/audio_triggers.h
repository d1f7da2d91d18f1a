// Sound operations for buttons and clip events to call.
#pragma once

#include "game/art/sound_names.h"
#include "game/prelude.h"

namespace game {

class BasicAudioPlay : public Component {
 public:
  void PlayAudio(SoundName audioToPlay) { Audio::Play(audioToPlay); }
  // Does nothing: a sound's own envelope fades it in.
  void FadeIn(float /*fadeintime*/) {}
};

class BasicAudioStop : public Component {
 public:
  void StopAudio(SoundName audioToPlay) { Audio::Stop(audioToPlay); }
};

class AudioPause : public Component {
 public:
  static constexpr float kFadeSeconds = 0.1f;

  void PauseCategory(SoundCategory audioToPause) { Audio::PauseCategory(audioToPause, kFadeSeconds); }
};

class AudioUnpause : public Component {
 public:
  static constexpr float kFadeSeconds = 0.3f;

  void UnpauseCategory(SoundCategory audioToPause) { Audio::ResumeCategory(audioToPause, kFadeSeconds); }
};

class AudioSnapshotTrigger : public Component {
 public:
  AudioSnapshot audioSnapshot;
  float transitionTime = 0;

  void TriggerAudioSnapShot() { Audio::TransitionTo(audioSnapshot, transitionTime); }
};

class AudioBossSwitcher : public Component {
 public:
  // The button's click, with `audioToPlay` too when a boss is next.
  void PlayAudioMainMenuBattle(SoundName audioToPlay);
};

}  // namespace game
