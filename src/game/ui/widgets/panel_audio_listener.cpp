// Plays a sound when the panel on its object starts to open or close.
#include "game/ui/widgets/panel_audio_listener.h"

#include "game/art/sound_names.h"
#include "game/ui/panels/panel_manager.h"

namespace game {

void PanelAudioListener::Start() {
  const auto panel = Owner().Get<Panel>();
  if (!panel) return;
  PanelManager::SubscribePreEnable(panel->panelID, Bind(*this, &PanelAudioListener::PlayOnEnable));
  PanelManager::SubscribePreDisable(panel->panelID, Bind(*this, &PanelAudioListener::PlayOnDisable));
  // It starts during the panel's first opening, too late for that one's notice.
  if (panel->IsActive()) PlayOnEnable();
}

void PanelAudioListener::PlayOnEnable() const {
  if (!onEnableSound.Empty()) Audio::Play(onEnableSound);
}

void PanelAudioListener::PlayOnDisable() const {
  if (!onDisableSound.Empty()) Audio::Play(onDisableSound);
}

}  // namespace game
