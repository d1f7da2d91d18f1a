// Widgets for the moments when the player wins something.
#pragma once

#include "game/ui/kit/picture_names.h"
#include "game/ui/kit/theme.h"
#include "game/ui/kit/widget.h"

namespace game::kit {

// Sunbeams, a glow and twinkling stars, for behind a prize.
Widget PrizeLight(float size);
// A backdrop with that light, `height` above the middle.
Widget PrizeStage(float height, Colour colour = theme::kStage);
// A hollow that holds a prize's icon above the lines that say how much of it there is.
Widget PrizeTile(PictureName icon, float iconSize, Widgets lines);

// Bursts over the whole window from `height` above the middle, at each Celebrate.
Widget Confetti(float height);
// For a row's Then: at each Celebrate its children pop in one after another.
void PopsInTurn(SceneObject& row);
void Celebrate(SceneObject& object);
// For the Then of either: it celebrates whenever its panel or popup opens.
void CelebratesOnOpening(SceneObject& object);

}  // namespace game::kit
