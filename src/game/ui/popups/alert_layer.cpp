// The layer of alerts.
#include "game/ui/popups/alert_layer.h"

#include "engine/scene/input.h"
#include "game/ui/popups/popup_manager.h"

namespace game {

// Turns a back key press into a cancel of the open alert, consuming the key before the alert
// closes.
void AlertLayer::Update() {
  const Ref<Popup> alert = PopupManager::OpenAlert();
  if (!alert || !Input::KeyDown(Key::Back)) return;
  Input::ConsumeKey(Key::Back);
  alert->DefaultCancelled();
}

}  // namespace game
