// How far and how fast each weight class is knocked back.
#pragma once

#include "game/battle/catalogue/animal_enums.h"

namespace game {

struct WeightInfo {
  float knockbackDistance = 1;
  float knockbackTime = 1;
  // A factor on the speed over the fraction travelled.
  Curve knockbackCurve;
  // A factor on the distance, by the attacker's class.
  EnumArray<AnimalWeights, float> multiplierFromOtherWeights;
};

struct WeightHandler {
  EnumArray<AnimalWeights, WeightInfo> weightInfos;

  float GetKnockbackDistance(AnimalWeights attacker, AnimalWeights victim) const {
    return weightInfos[victim].knockbackDistance * weightInfos[victim].multiplierFromOtherWeights[attacker];
  }
  float GetKnockbackTime(AnimalWeights victim) const { return weightInfos[victim].knockbackTime; }
  float EvaluateCurve(float deltaLerp, AnimalWeights weightClass) const {
    return weightInfos[weightClass].knockbackCurve.Evaluate(deltaLerp);
  }
};

void Read(const Data& data, WeightHandler& handler);

// A curve of speed over distance must be, or the move never ends.
bool IsAboveZero(const Curve& curve);

}  // namespace game
