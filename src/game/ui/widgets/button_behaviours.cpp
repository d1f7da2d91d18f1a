// Small companions of a button.
#include "game/ui/widgets/button_behaviours.h"

#include "engine/scene/input.h"
#include "game/art/sound_names.h"
#include "game/ui/popups/popup_manager.h"
#include "game/ui/widgets/fullscreen_blocker.h"
#include "game/ui/widgets/super_button.h"
#include "platform/address_opener.h"
#include "platform/services.h"

namespace game {

// Gives a button its sound, lets the back key press it and opens its web address. PlayAudio picks
// the clip by type, but a disabled button plays "UI_Off" whatever its type, even NotSure, which is
// otherwise silent. Setting ignore silences it and also keeps StopAudio from stopping anything.
void VantrellAudioUITrigger::PlayAudio() const {
  if (ignore) return;
  switch (disabled ? UIAudioTriggerTypes::Off : type) {
    case UIAudioTriggerTypes::In:
      return Audio::Play("UI_In");
    case UIAudioTriggerTypes::Out:
      return Audio::Play("UI_Out");
    case UIAudioTriggerTypes::Tick:
      return Audio::Play("UI_Tick");
    case UIAudioTriggerTypes::Off:
      return Audio::Play("UI_Off");
    case UIAudioTriggerTypes::Purchase:
      return Audio::Play("UI_Purchase");
    case UIAudioTriggerTypes::Start:
      return Audio::Play("UI_Start");
    case UIAudioTriggerTypes::Custom:
      return Audio::Play("UI_Custom");
    case UIAudioTriggerTypes::NotSure:
      return;
  }
  throw std::logic_error("Unhandled audio type!");
}

void VantrellAudioUITrigger::StopAudio(SoundName audioToStop) const {
  if (!ignore) Audio::Stop(audioToStop);
}

void AndroidBackButton::Update() {
  if (!superButton || !Input::KeyDown(Key::Back) || FullscreenBlocker::Enabled()) return;
  // PopupShowing also covers a popup that is still closing. Until it is gone, a button on a screen
  // ignores the key, while one inside a popup still responds.
  if (PopupManager::PopupShowing() && !Owner().GetInParents<Popup>()) return;
  superButton->OnClick();
}

void OpenPlatformSpecificURL::OpenURL() const { platform::Service<platform::AddressOpener>().Open(urlAndroid); }

}  // namespace game
