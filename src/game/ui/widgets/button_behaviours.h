// Small companions of a button: its sound, the back key, and a web address.
#pragma once

#include <string>
#include <string_view>

#include "game/art/sound_names.h"
#include "game/prelude.h"

namespace game {

class SuperButton;

enum class UIAudioTriggerTypes { In, Out, Tick, Off, Purchase, Start, Custom, NotSure };

// Bind PlayAudio to the button's `onAnimStart`.
class VantrellAudioUITrigger : public Component {
 public:
  bool ignore = false;
  UIAudioTriggerTypes type;
  // Plays the refusal instead.
  bool disabled = false;

  explicit VantrellAudioUITrigger(UIAudioTriggerTypes sound = UIAudioTriggerTypes::In) : type(sound) {}

  void PlayAudio() const;
  void StopAudio(SoundName audioToStop) const;
  void OnSetButtonInteractable(bool interactable) { disabled = !interactable; }
};

// Presses the button when the back key goes down, unless a popup or the input blocker lies over it.
class AndroidBackButton : public Component {
 public:
  Ref<SuperButton> superButton;

  void Update() override;
};

class OpenPlatformSpecificURL : public Component {
 public:
  // Despite its name, the address on a desktop too.
  std::string urlAndroid;

  void OpenURL() const;
};

}  // namespace game
