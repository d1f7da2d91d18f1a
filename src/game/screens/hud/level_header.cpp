// The level's name between the sizes of the two armies.
#include "game/screens/hud/level_header.h"

#include "game/ui/kit/kit.h"

namespace game {

using namespace kit;

Widget LevelPlate() {
  return Pill(96, {Label(LocIDs::Level_And_Number, Type::Heading).Fill(Edges::Sides(70, 8))})
      .Width(500)
      .At(anchor::kCentre);
}

Widget ArmyCount(bool player) {
  return Counter(player ? theme::kSky : theme::kDanger, 108).At(anchor::kCentre, {player ? -246 : 246, 0});
}

}  // namespace game
