// Reads a unit kind's stats.
#include "game/battle/catalogue/animal_stats.h"

#include "engine/base/data.h"

namespace game {
namespace {

// Fills a unit kind's rank tables and single figures from one layer of data. ReadStats sends each
// table through ReadTable, which takes a list as it stands or multiplies a single number by each
// rank's factor: 100 with factors 1 and 1.5 gives 100 and 150. An absent key returns before the
// check, because a table that no layer has set yet holds zeros and would fail it.
void ReadTable(const Data& data, std::string_view key, const RankTable<float>& growth, RankTable<float>& table) {
  if (!data.Has(key)) return;
  if (data[key].IsList()) {
    data.Required(key, table);
  } else {
    std::ranges::transform(growth, table.begin(),
                           [first = data.Get<float>(key)](float factor) { return first * factor; });
  }
  data[key].Check(std::ranges::min(table) > 0, "must be above 0");
}

}  // namespace

void ReadStats(const Data& data, const RankTable<float>& rankGrowth, AnimalStats& stats) {
  RankTable<float> level;
  // Factors of 1 repeat a single speed for every rank.
  level.fill(1);
  ReadTable(data, "baseHealths", rankGrowth, stats.baseHealths);
  ReadTable(data, "baseDamages", rankGrowth, stats.baseDamages);
  ReadTable(data, "baseAttackSpeeds", level, stats.baseAttackSpeeds);
  ReadTable(data, "baseMoveSpeeds", level, stats.baseMoveSpeeds);
  data.Optional("enemyStatDampener", stats.enemyStatDampener);
  data.Optional("baseAttackRange", stats.baseAttackRange);
  data.Optional("baseTargetSelectionRange", stats.baseTargetSelectionRange);
  data.Optional("knockbackImmunityLength", stats.knockbackImmunityLength);
  data.Optional("stunImmunityLength", stats.stunImmunityLength);
  data.Optional("baseCurrencyReward", stats.baseCurrencyReward);
  data.Optional("baseBossCurrencyReward", stats.baseBossCurrencyReward);
  data.Optional("attackAngle", stats.attackAngle);
  data.Optional("lookSpeed", stats.lookSpeed);
  data.Optional("inAngleLookSpeed", stats.inAngleLookSpeed);
  data.Optional("canAttackAnyFacing", stats.canAttackAnyFacing);
  data.Optional("isSlithering", stats.isSlithering);
}

}  // namespace game
