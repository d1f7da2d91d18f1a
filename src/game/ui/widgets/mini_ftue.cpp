// Shows the first hint of a list that the player has not yet dismissed.
#include "game/ui/widgets/mini_ftue.h"

#include "game/core/save/player_prefs_value_handler.h"

#include "platform/preferences.h"
#include "platform/services.h"

namespace game {
namespace {

// A saved flag for each hint, keyed by its scene path, decides what is shown: OnEnable picks the
// first hint without one, and MiniFTUEComplete sets it and hides both hint and overlay.
std::string KeyOf(const SceneObject& hint) { return "MiniFTUE_Shown_" + hint.Path(); }

}  // namespace

void MiniFTUE::OnEnable() {
  if (!ftueHierarchy) return;
  currentFTUE_ = nullptr;
  for (const auto& hint : ftues) {
    if (!currentFTUE_ && !PlayerPrefsValueHandler::ReadBool(KeyOf(*hint), false)) currentFTUE_ = hint;
    // Done for each hint, so that one left active in the scene is switched off too.
    hint->SetActive(hint == currentFTUE_);
  }
  ftueHierarchy->SetActive(static_cast<bool>(currentFTUE_));
}

void MiniFTUE::MiniFTUEComplete() {
  if (!currentFTUE_) throw std::logic_error("currentFTUEScreen is null - FTUE screen was not enabled");
  auto& preferences = platform::Service<platform::Preferences>();
  preferences.SetInt(KeyOf(*currentFTUE_), 1);
  preferences.RequestWrite();
  ftueHierarchy->SetActive(false);
  // With the reference cleared, a second call throws until OnEnable picks another hint.
  std::exchange(currentFTUE_, nullptr)->SetActive(false);
}

}  // namespace game
