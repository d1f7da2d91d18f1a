// The states of a fighting figure, and what can be done to it.
#pragma once

#include "game/prelude.h"

namespace game {

NAMED_ENUM(AnimalStates, Idle, Moving, Attacking, UsingSpecial, GettingKnockedBack, Stunned)

// What timed buffs and debuffs change. AttackSpeed is the interval, so a factor below 1 attacks faster.
NAMED_ENUM(ModifiableAnimalStats, Attack, MoveSpeed, AttackSpeed)

// Indexes the tuning list "StunTimes".
NAMED_ENUM(StunLevels, Light, Moderate, Heavy)
float StunTime(StunLevels level);

// A figure's effect slots, and the points on it at which they play.
NAMED_ENUM(AnimalPFX, None, Attack, Merge, Death, Walk, Place, Stunned, Charm, Taunt, Poison, Ability, Bork, Slow,
           Upgrade_1)
NAMED_ENUM(PfxPivots, Base, Head, Attack, Walk, Ability, Material, Death, Buff)

}  // namespace game
