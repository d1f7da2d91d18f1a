// The model is the square law of attrition, with two corrections measured for each level.
#include "campaign/fitting.h"

namespace campaign {
namespace {

// Before the first blow.
constexpr float kApproachSeconds = 2;
// The player's strength is averaged over this many levels each way, fewer at the start, where it grows by leaps.
constexpr int kSmoothingReach = 4;
// A boss fells at most one toy a blow however hard it hits, so no correction may run away.
constexpr float kLeastCorrection = 0.4f, kMostCorrection = 4;

class GeometricMean {
 public:
  void Add(float value) {
    logSum_ += std::log(value);
    ++count_;
  }
  float Or(float fallback) const { return count_ > 0 ? std::exp(logSum_ / static_cast<float>(count_)) : fallback; }

 private:
  float logSum_ = 0;
  int count_ = 0;
};

float Toughness(const BattleRecord& battle) {
  const float losersShareOfPower = std::max(1 - battle.healthLeft * battle.healthLeft, 0.05f);
  const float pressure = battle.won ? losersShareOfPower : 1 / losersShareOfPower;
  return pressure * battle.player.Power() / battle.enemy.Power();
}

float Slowness(const BattleRecord& battle) {
  const float healthTaken = battle.enemy.health * (battle.won ? 1 : std::max(1 - battle.healthLeft, 0.05f));
  return std::max(battle.seconds - kApproachSeconds, 1.f) * battle.player.damagePerSecond / healthTaken;
}

}  // namespace

Strength WantedEnemy(const LevelFit& fit, float pressure, float seconds) {
  const float health = (seconds - kApproachSeconds) * fit.player.damagePerSecond / fit.slowness;
  return {health, pressure * fit.player.Power() / fit.toughness / health};
}

void Refit(std::vector<LevelFit>& fits, std::span<const Run> runs) {
  int reached = 0;
  for (const Run& run : runs) reached = std::max(reached, run.back().level);
  for (int level = 0; level <= reached; ++level) {
    const int reach = std::min({kSmoothingReach, level / 4, reached - level});
    GeometricMean health, damage, toughness, slowness;
    for (const Run& run : runs) {
      for (int previous = -1; const BattleRecord& battle : run) {
        const bool firstTry = std::exchange(previous, battle.level) != battle.level;
        if (firstTry && std::abs(battle.level - level) <= reach) {
          health.Add(battle.player.health);
          damage.Add(battle.player.damagePerSecond);
        }
        if (battle.level != level) continue;
        toughness.Add(Toughness(battle));
        slowness.Add(Slowness(battle));
      }
    }
    LevelFit& fit = fits.at(level);
    fit = {{health.Or(fit.player.health), damage.Or(fit.player.damagePerSecond)},
           std::clamp(toughness.Or(fit.toughness), kLeastCorrection, kMostCorrection),
           std::clamp(slowness.Or(fit.slowness), kLeastCorrection, kMostCorrection)};
  }
}

}  // namespace campaign
