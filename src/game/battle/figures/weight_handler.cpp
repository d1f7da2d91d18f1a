// Reads the weight classes.
#include "game/battle/figures/weight_handler.h"

#include "engine/base/data.h"

namespace game {

// Fills the handler with one entry for each weight class, found by the class's name, and refuses
// numbers with which a knockback would stand still.
void Read(const Data& data, WeightHandler& handler) {
  for (const AnimalWeights weight : EnumValues<AnimalWeights>()) {
    const Data entry = data[EnumName(weight)];
    WeightInfo& info = handler.weightInfos[weight];
    entry.Required("knockbackDistance", info.knockbackDistance);
    entry.Required("knockbackTime", info.knockbackTime);
    entry.Required("knockbackCurve", info.knockbackCurve);
    entry.Required("multiplierFromOtherWeights", info.multiplierFromOtherWeights);
    entry.Check(info.knockbackDistance > 0 && info.knockbackTime > 0 && IsAboveZero(info.knockbackCurve) &&
                    std::ranges::min(info.multiplierFromOtherWeights.values) > 0,
                "every number must be above 0, or a knockback never ends");
  }
}

// Only the keys are tested, not the curve between them: a lowest key of 0.2 passes and one of 0
// fails. A curve without keys fails first, since the minimum of an empty range is undefined.
bool IsAboveZero(const Curve& curve) {
  return !curve.Keys().empty() && std::ranges::min(curve.Keys(), {}, &Curve::Key::value).value > 0;
}

}  // namespace game
