// How each rarity is named, coloured and announced.
#pragma once

#include "game/battle/catalogue/animal_enums.h"

namespace game {

enum class LocIDs;

LocIDs RarityName(AnimalRarity rarity);
Colour RarityColour(AnimalRarity rarity);
void PlayCardRevealSound(AnimalRarity rarity);
void StopCardRevealSounds();

}  // namespace game
