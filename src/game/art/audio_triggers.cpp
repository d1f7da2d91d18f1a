// Sound operations for buttons and clip events to call.
#include "game/art/audio_triggers.h"

#include "game/core/master_manager.h"
#include "game/progression/levels/level_manager.h"

namespace game {

void AudioBossSwitcher::PlayAudioMainMenuBattle(SoundName audioToPlay) {
  if (MasterManager::LevelManager().GetCurrentCampaignLevel().hasBoss) Audio::Play(audioToPlay);
  Audio::Play("UI_In");
}

}  // namespace game
