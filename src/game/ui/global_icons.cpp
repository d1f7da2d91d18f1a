// The pictures that many screens share.
#include "game/ui/global_icons.h"

#include "engine/base/data.h"
#include "engine/canvas/image.h"

namespace game {

// Fills GlobalIcons from its data, with one required key for each field, and then has the values
// checked as picture names. The keys match the field names, so adding or renaming a set means
// changing the struct, this function and the data together.
void Read(const Data& data, GlobalIcons& icons) {
  data.Required("currencyIcons", icons.currencyIcons);
  data.Required("chestIcons", icons.chestIcons);
  data.Required("rarityCardBackgrounds", icons.rarityCardBackgrounds);
  data.Required("rewardsChestIcons", icons.rewardsChestIcons);
  data.Required("rewardsChestBackIcons", icons.rewardsChestBackIcons);
  data.Required("rewardTypeIcons", icons.rewardTypeIcons);
  data.Required("cardPackIcons", icons.cardPackIcons);
  data.Required("coinPackIcons", icons.coinPackIcons);
  data.Required("gemPackIcons", icons.gemPackIcons);
  data.Required("bossSprite", icons.bossSprite);
  data.Required("comingSoonSprite", icons.comingSoonSprite);
  // Every value here names a picture.
  Image::RequireSprites(data);
}

}  // namespace game
