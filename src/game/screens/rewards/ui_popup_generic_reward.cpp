// The amount on the generic reward popup.
#include "game/screens/rewards/ui_popup_generic_reward.h"

#include "game/ui/localisation/ui_loc_label_base.h"

namespace game {

void UI_PopupGenericReward::SetReward(LevelRewards, int amount) {
  amountLoc->SetTextDirectly(fmt::format("x{}", amount));
}

}  // namespace game
