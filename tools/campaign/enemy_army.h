// Builds one enemy army: a shape cut to the grid, cast with toys, and ranked up to the wanted power.
#pragma once

#include "campaign/design.h"
#include "campaign/strength.h"

namespace campaign {

class EnemyArmy {
 public:
  struct Order {
    const Shape& shape;
    const Theme& theme;
    // The kinds that may appear, and the one, if any, that must.
    std::vector<const AnimalUnit*> available;
    const AnimalUnit* featured = nullptr;
    int mostUnits = 0;
  };

  // The same order and seed give the same toys on the same tiles, so a level's fit stays true when ranks change.
  EnemyArmy(const Design& design, const Order& order, std::uint64_t seed);

  void RankUpTo(float power);
  // With the enemy's dampener, before a level's multipliers.
  Strength TotalStrength() const;
  // As a level file draws it.
  std::vector<std::string> Rows() const;

 private:
  struct Unit {
    const AnimalUnit* kind = nullptr;
    Vec2i tile{0};
    int rank = 1;
    bool leader = false;
  };

  bool Fits(const AnimalUnit& kind, Vec2i tile) const;
  // In half tiles from the middle of the row.
  int Offset(const Unit& unit) const;
  void ThinTo(int count, const AnimalUnit* featured);

  Vec2i grid_;
  std::vector<Unit> units_;
};

}  // namespace campaign
