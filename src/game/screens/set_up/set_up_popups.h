// The contents of the popups that the set-up screen and its drags open.
#pragma once

#include "game/prelude.h"

namespace game {

class UI_AnimalTile;
class UILocLabelBase;

class UI_PopupExpandStable : public Component {
 public:
  Ref<Text> stableExpandCostText;
  Ref<UILocLabelBase> stableExpandSlotsGivenText;

  void WhenEnabled();
  void ClosePopup();
};

class UI_PopupSellConfirmation : public Component {
 public:
  Ref<UI_AnimalTile> animalTile;
  // May be absent.
  Ref<UILocLabelBase> costText;

  void WhenEnabled();
};

void BuildSetUpPopups(SceneObject& parent);

}  // namespace game
