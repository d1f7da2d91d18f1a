// Plays a sound when the panel on its object starts to open or close.
#pragma once

#include "game/art/sound_names.h"
#include "game/prelude.h"

namespace game {

class PanelAudioListener : public Component {
 public:
  SoundName onEnableSound, onDisableSound;

  void PlayOnEnable() const;
  void PlayOnDisable() const;

  void Start() override;
};

}  // namespace game
