// A designer's curve kept as an asset.
#include "game/core/saved_anim_curve.h"

#include "engine/base/data.h"

namespace game {

void Read(const Data& data, SavedAnimCurve& saved) {
  data.Required("curve", saved.curve);
  data["curve"].Check(!saved.curve.Keys().empty(), "needs at least one key");
}

}  // namespace game
