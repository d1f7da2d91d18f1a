// The levels and camera moves of the first-time tutorials, which the screens run.
#pragma once

#include "game/prelude.h"

namespace game {

class FTUEManager : public Component {
 public:
  static constexpr int firstFTUELevelIndex = 0;
  static constexpr int purchaseFTUELevelIndex = 1;
  static constexpr int mergeFTUELevelIndex = 2;
  static constexpr int chestFTUELevelIndex = 6;
  static constexpr float MergeFtueZoomDistance = 20;
  static constexpr float MergeFtueZoomInTime = 3;
  static constexpr float MergeFtueShakeAmount = 0.05f;
  static constexpr float MergeFtueHoldTime = 2;
  static constexpr float MergeFtueZoomOutTime = 2;
};

}  // namespace game
