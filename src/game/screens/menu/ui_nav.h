// The five-tab bar at the bottom of the menu screens.
#pragma once

#include <optional>

#include "game/prelude.h"
#include "game/ui/panels/panel_id.h"

namespace game {

NAMED_ENUM(NavIndexes, Store, Collection, Home, Challenges, Missions)

class UI_Nav : public Component {
 public:
  using NavIndexes = game::NavIndexes;

  // They take the triggers "Pressed" and "UnSelected", and have a state "Unselected".
  EnumArray<NavIndexes, Ref<Animator>> buttonAnimators;
  NavIndexes startingIndex = NavIndexes::Home;
  Ref<SceneObject> challengesLocked, challengesUnlocked;

  // Marks the tab without changing the screen. With suppression the mark survives the bar's next opening.
  void PressNavIcon(NavIndexes indexPressed, bool suppressOnNextEnable = false);
  void UpdateAnimators(NavIndexes indexPressed);
  // What a tab's button does: marks the tab, closes the other tabs' screens and opens its own.
  void OpenTab(NavIndexes tab);
  PanelID GetCurrentlyActivePanel() const;
  void WhenEnabled();

  void Start() override;

 private:
  std::optional<NavIndexes> currentIndex_;
  bool supressOnEnable_ = false;
};

void BuildNavPanel(SceneObject& parent);

}  // namespace game
