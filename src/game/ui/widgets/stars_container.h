// A rank display as a component of its own.
#pragma once

#include "game/prelude.h"
#include "game/screens/set_up/rank_stars.h"

namespace game {

class StarsContainer : public Component, public RankStars {
 public:
  void UpdateStars(int rank) {
    currentRank_ = rank;
    Show(rank);
  }
  int CurrentRank() const { return currentRank_; }

 private:
  int currentRank_ = 0;
};

}  // namespace game
