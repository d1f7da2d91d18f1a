// Widgets for layouts that show a unit.
#pragma once

#include "game/battle/catalogue/animal_enums.h"
#include "game/screens/collection/ui_animal_tile_collection.h"
#include "game/ui/kit/widget.h"

namespace game {

// Bind its UI_AnimalTileCollection.
kit::Widget UnitCard(float width);
// Five stars, which give way to a numbered shield above rank 5. Bind its StarsContainer.
kit::Widget RankStarsRow(float starSize);
// A rarity's name on its colour. Every backing starts hidden.
kit::Widget RarityTag(EnumArray<AnimalRarity, Ref<SceneObject>>& backings, Ref<UILocLabelBase>& text);
// Bind its ToyTurntable.
kit::Widget Turntable(float size, float boxSize);

}  // namespace game
