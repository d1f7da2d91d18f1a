// One slot on the wheel: its icon, and its amount or rank.
#include "game/screens/wheel/spin_wheel_wedge.h"

#include "engine/canvas/image.h"
#include "game/progression/rewards/spin_wheel_data.h"
#include "game/ui/localisation/ui_loc_label_base.h"
#include "game/ui/widgets/stars_container.h"

namespace game {

void SpinWheelWedge::Initialise(const SpinWheelReward& reward) {
  const bool unit = reward.RewardType == SpinWheelReward::SpinWheelRewardType::Animal;
  nameText->SetTextDirectly(unit ? std::string(EnumName(reward.AnimalRarity))
                                 : std::to_string(reward.CurrencyAmount()));
  nameText->Owner().SetActive(!unit);
  stars->Owner().SetActive(unit);
  stars->UpdateStars(reward.AnimalRank);
  icon->sprite = reward.Icon;
}

}  // namespace game
