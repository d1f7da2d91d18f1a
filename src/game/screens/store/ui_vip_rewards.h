// The content of the popup that hands a VIP the day's coins and gems.
#pragma once

#include "game/prelude.h"

namespace game {

class Popup;

class UI_VIPRewards : public Component {
 public:
  Ref<Text> coinsAmount, gemsAmount;
  Ref<Popup> popup;

  // Closes the popup when no reward is due.
  void WhenEnabled();

  void Start() override;
};

void BuildVIPRewardsPopup(SceneObject& parent);

}  // namespace game
