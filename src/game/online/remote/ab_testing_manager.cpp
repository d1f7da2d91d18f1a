// The test values of every control group, and those in force for this player.
#include "game/online/remote/ab_testing_manager.h"

#include "platform/remote_config.h"
#include "platform/services.h"

namespace game {
namespace {

platform::RemoteConfig& Config() { return platform::Service<platform::RemoteConfig>(); }

void Refresh(std::string_view group, ABTestingManager::TestVariables& variables) {
  const auto key = [group](std::string_view name) { return fmt::format("{}_{}", group, name); };
  const auto flag = [&](std::string_view name, bool& field) { field = Config().FindBool(key(name)).value_or(field); };
  // A negative multiplier would take coins or heal with hits, and a figure cannot start without health.
  const auto multiplier = [&](std::string_view name, float& field, bool zeroAllowed) {
    const auto value = Config().FindFloat(key(name));
    if (!value) return;
    if (std::isfinite(*value) && (*value > 0 || (*value == 0 && zeroAllowed))) {
      field = *value;
    } else {
      Log::Error("[ABTestingManager] {} cannot be {}", key(name), *value);
    }
  };
  multiplier("BattleCoinRewardMultiplier", variables.battleCoinRewardMultiplier, true);
  multiplier("RegularEnemyHealthMultiplier", variables.regularEnemyHealthMultiplier, false);
  multiplier("RegularEnemyDamageOutputMultiplier", variables.regularEnemyDamageOutputMultiplier, true);
  multiplier("BossEnemyEnemyHealthMultiplier", variables.bossEnemyHealthMultiplier, false);
  multiplier("BossEnemyDamageOutputMultiplier", variables.bossEnemyDamageOutputMultiplier, true);
  flag("NerfEnemyDamageWhenLose", variables.nerfEnemyDamageWhenLose);
  flag("OfferwallOn", variables.OfferwallOn);
  flag("InterstitialOn", variables.InterstitialOn);
  flag("UseOldChallengeSystem", variables.UseOldChallengeSystem);
}

}  // namespace

void ABTestingManager::Start() {
  instance_ = this;
  Config().updated.Subscribe(this, &ABTestingManager::OnRemoteSettingsUpdated);
  OnRemoteSettingsUpdated();
}

ABTestingManager::TestVariables ABTestingManager::GetTestVariablesForControlGroup(ControlGroup controlGroup) {
  return instance_ ? instance_->controlGroupTestVariables_[controlGroup] : TestVariables{};
}

void ABTestingManager::OnRemoteSettingsUpdated() {
  if (const auto levelId = Config().FindInt(RemoteSettings_LevelDifficultyIDKey)) {
    levelIdToStartDifficultyTesting_ = *levelId;
    Log::Warning("Changing AB Test Level Start ID to {} because {} was found in RemoteSettings.", *levelId,
                 RemoteSettings_LevelDifficultyIDKey);
  }
  for (const ControlGroup group : EnumValues<ControlGroup>()) {
    Refresh(EnumName(group), controlGroupTestVariables_[group]);
  }
}

}  // namespace game
