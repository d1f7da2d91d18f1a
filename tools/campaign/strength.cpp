// Turns stats into strength.
#include "campaign/strength.h"

#include "game/core/global.h"

namespace campaign {

using namespace game;

namespace {

// A firework strikes only once, so its blow is spread over the time for which another toy would fight.
constexpr float kTypicalLife = 7;

}  // namespace

Strength& Strength::operator+=(const Strength& other) {
  health += other.health;
  damagePerSecond += other.damagePerSecond;
  return *this;
}

Strength FigureStrength(Animals kind, float health, float blow, float interval) {
  return {health, blow / (kind == Animals::Birds ? kTypicalLife : interval)};
}

Strength UnitStrength(const AnimalUnit& kind, int rank) {
  const AnimalStats& stats = kind.stats;
  const auto figures = static_cast<float>(kind.figureCount);
  return FigureStrength(kind.animalEnum, figures * stats.baseHealths.at(rank - 1),
                        figures * stats.baseDamages.at(rank - 1), stats.baseAttackSpeeds.at(rank - 1));
}

Strength BossStrength(const AnimalUnit& kind) {
  const auto figures = static_cast<float>(kind.figureCount);
  return FigureStrength(kind.animalEnum, figures * Global::bossBaseHealth, figures * Global::bossBaseDamage,
                        Global::bossBaseAttackSpeed);
}

}  // namespace campaign
