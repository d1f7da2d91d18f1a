// The model of a battle that links the bot's results to the enemies' numbers, in both directions.
#pragma once

#include <span>

#include "campaign/records.h"

namespace campaign {

// The enemy against which the fit's player should need `seconds` to win. At a `pressure` of 1 the fight is even.
Strength WantedEnemy(const LevelFit& fit, float pressure, float seconds);

// Updates the levels that the runs reached.
void Refit(std::vector<LevelFit>& fits, std::span<const Run> runs);

}  // namespace campaign
