// The numbers with which every figure of a unit kind fights.
#pragma once

#include <array>

#include "game/prelude.h"

namespace game {

// One entry for each rank, at index rank - 1.
template <class T>
using RankTable = std::array<T, 10>;

struct AnimalStats {
  RankTable<float> baseHealths{};
  RankTable<float> baseDamages{};
  // Seconds between attacks, despite the name.
  RankTable<float> baseAttackSpeeds{};
  RankTable<float> baseMoveSpeeds{};
  // The fraction taken off an enemy figure's damage.
  float enemyStatDampener = 0;
  // Reach beyond the two figures' radii.
  float baseAttackRange = 0;
  // Within this distance the figure walks straight at its target, beyond it at the middle of the enemy army.
  float baseTargetSelectionRange = 0;
  // Seconds after a knockback or stun during which no new one takes.
  float knockbackImmunityLength = 0;
  float stunImmunityLength = 0;
  int baseCurrencyReward = 0;
  int baseBossCurrencyReward = 2500;
  // Degrees off its heading within which the figure faces its target, and degrees per second outside and inside them.
  float attackAngle = 0;
  float lookSpeed = 0;
  float inAngleLookSpeed = 0;
  bool canAttackAnyFacing = false;
  bool isSlithering = false;
};

// Changes only what the data names, so that a kind's values can be laid over the defaults. A table is ten numbers, or
// one for rank 1: health and damage then grow by `rankGrowth`, and the speeds stay as they are.
void ReadStats(const Data& data, const RankTable<float>& rankGrowth, AnimalStats& stats);

}  // namespace game
