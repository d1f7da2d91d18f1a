// A designer's curve kept as an asset.
#pragma once

#include "game/prelude.h"

namespace game {

struct SavedAnimCurve {
  Curve curve;

  float Evaluate(float time) const { return curve.Evaluate(time); }
  // The last key's own time is not past the end.
  bool IsTimePastEnd(float time) const { return curve.EndTime() < time; }
};

// {"curve": [[time, value], ...]}, with at least one key.
void Read(const Data& data, SavedAnimCurve& saved);

}  // namespace game
