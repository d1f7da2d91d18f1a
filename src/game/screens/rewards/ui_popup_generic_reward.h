// The amount on the generic reward popup.
#pragma once

#include "game/progression/rewards/reward_types.h"

namespace game {

class UILocLabelBase;

class UI_PopupGenericReward : public Component {
 public:
  Ref<UILocLabelBase> amountLoc;

  // The popup's picture already tells the kind of reward.
  void SetReward(LevelRewards reward, int amount);
};

void BuildGenericRewardPopup(SceneObject& parent);

}  // namespace game
