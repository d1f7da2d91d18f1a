// Casting a shape, thinning it and ranking it up. Every step keeps the army's mirror symmetry.
#include "campaign/enemy_army.h"

#include "engine/base/random_draws.h"
#include "engine/base/sequences.h"
#include "game/core/global.h"

namespace campaign {
namespace {

// The role that stands in for one that has no toy yet.
constexpr char kFallbackRole = 'f';
// How many times likelier a toy of the theme's cast is than another.
constexpr int kCastWeight = 4;

// Six columns lose the middle one and five the outer ones. Fewer rows lose the fourth, then the second.
Shape Cut(Shape shape, Vec2i grid) {
  if (grid.y < 5) shape.erase(shape.begin() + 3);
  if (grid.y < 4) shape.erase(shape.begin() + 1);
  for (std::string& row : shape) {
    if (grid.x == 6) row.erase(3, 1);
    if (grid.x == 5) row = row.substr(1, 5);
  }
  return shape;
}

const AnimalUnit* Cast(const Design& design, const EnemyArmy::Order& order, char role, Generator& random) {
  std::vector<const AnimalUnit*> lots;
  for (const AnimalUnit* kind : order.available) {
    if (!ArrayContains(design.roles.at(role), kind->animalEnum)) continue;
    if (kind == order.featured) return kind;
    lots.insert(lots.end(), ArrayContains(order.theme.cast, kind->animalEnum) ? kCastWeight : 1, kind);
  }
  if (lots.empty() && role != kFallbackRole) return Cast(design, order, kFallbackRole, random);
  return Pick(lots, random);
}

}  // namespace

EnemyArmy::EnemyArmy(const Design& design, const Order& order, std::uint64_t seed) : grid_(order.theme.grid) {
  Generator random(seed);
  const Shape shape = Cut(order.shape, grid_);
  for (int y = 0; y < grid_.y; ++y) {
    std::map<char, const AnimalUnit*> castOfRow;
    for (int x = 0; x * 2 < grid_.x; ++x) {
      const char letter = shape[y][x];
      if (letter == '.') continue;
      const AnimalUnit*& kind = castOfRow[letter];
      if (!kind) kind = Cast(design, order, static_cast<char>(std::tolower(letter)), random);
      // A wide toy in the middle of the row stands once.
      for (const Vec2i& tile : {Vec2i(x, y), Vec2i(grid_.x - x - kind->size.x, y)}) {
        if (Fits(*kind, tile)) units_.push_back({kind, tile, 1, std::isupper(letter) != 0});
      }
    }
  }
  ThinTo(order.mostUnits, order.featured);
}

bool EnemyArmy::Fits(const AnimalUnit& kind, Vec2i tile) const {
  const auto overlaps = [&](const Unit& other) {
    return glm::all(glm::lessThan(tile, other.tile + other.kind->size)) &&
           glm::all(glm::lessThan(other.tile, tile + kind.size));
  };
  return glm::all(glm::lessThanEqual(tile + kind.size, grid_)) && std::ranges::none_of(units_, overlaps);
}

int EnemyArmy::Offset(const Unit& unit) const { return std::abs(2 * unit.tile.x + unit.kind->size.x - grid_.x); }

// The outermost go first, and of those the rearmost.
void EnemyArmy::ThinTo(int count, const AnimalUnit* featured) {
  const auto expendable = [&](const Unit& unit) {
    return std::tuple(unit.kind != featured, Offset(unit), unit.tile.y);
  };
  while (std::ssize(units_) > std::max(count, 2)) {
    const auto most = expendable(std::ranges::max(units_, {}, expendable));
    std::erase_if(units_, [&](const Unit& unit) { return expendable(unit) == most; });
  }
}

// The lowest go first, leaders a rank ahead, and of those the innermost. It stops at the step nearest to the power.
void EnemyArmy::RankUpTo(float power) {
  const auto turn = [&](const Unit& unit) {
    return std::tuple(unit.rank == Global::maxRank, unit.rank - unit.leader, Offset(unit), unit.tile.y);
  };
  for (;;) {
    const std::vector<Unit> before = units_;
    const float powerBefore = TotalStrength().Power();
    const auto next = turn(std::ranges::min(units_, {}, turn));
    if (std::get<0>(next)) return;
    for (Unit& unit : units_) unit.rank += turn(unit) == next;
    if (powerBefore * TotalStrength().Power() > power * power) {
      units_ = before;
      return;
    }
  }
}

Strength EnemyArmy::TotalStrength() const {
  Strength total;
  for (const Unit& unit : units_) {
    Strength own = UnitStrength(*unit.kind, unit.rank);
    own.damagePerSecond *= 1 - unit.kind->stats.enemyStatDampener;
    total += own;
  }
  return total;
}

std::vector<std::string> EnemyArmy::Rows() const {
  std::vector<std::vector<std::string>> cells;
  for (const auto& [kind, tile, rank, leader] : units_) {
    if (std::ssize(cells) <= tile.y) cells.resize(tile.y + 1, {"."});
    auto& row = cells[tile.y];
    if (std::ssize(row) <= tile.x) row.resize(tile.x + 1, ".");
    row[tile.x] = fmt::format("{}{}", EnumName(kind->animalEnum), rank);
  }
  std::vector<std::string> rows;
  for (const auto& row : cells) rows.push_back(fmt::format("{}", fmt::join(row, " ")));
  return rows;
}

}  // namespace campaign
