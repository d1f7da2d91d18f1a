// A rough measure of what a unit or an army can take and deal, shared by the generator and the bot.
#pragma once

#include "game/battle/catalogue/animal_unit.h"

namespace campaign {

struct Strength {
  float health = 0;
  float damagePerSecond = 0;

  // Of two armies that all fight at once, the one with more power wins.
  float Power() const { return health * damagePerSecond; }
  Strength& operator+=(const Strength& other);
};

// These leave perks out; the fit makes up for them.
Strength UnitStrength(const game::AnimalUnit& kind, int rank);
Strength BossStrength(const game::AnimalUnit& kind);
// Of one figure with that health and that blow, `interval` seconds apart.
Strength FigureStrength(game::Animals kind, float health, float blow, float interval);

}  // namespace campaign
