// The test values of every control group, and those in force for this player.
#include "game/online/remote/ab_testing_manager.h"

#include "platform/remote_config.h"
#include "platform/services.h"

namespace game {
namespace {

platform::RemoteConfig& Config() { return platform::Service<platform::RemoteConfig>(); }

using TestVariables = ABTestingManager::TestVariables;

// A negative multiplier would take coins or heal with hits, and a figure cannot start without health.
struct Multiplier {
  // The part of the remote key after the group, not the whole key.
  std::string_view name;
  // A pointer to the member, so that one loop can set the field in any group's variables.
  float TestVariables::*field;
  bool zeroAllowed;
};
// Refresh and RemoteKeys both go through this table, so a new row is listed and applied without
// further changes.
constexpr Multiplier kMultipliers[] = {
    {"BattleCoinRewardMultiplier", &TestVariables::battleCoinRewardMultiplier, true},
    {"RegularEnemyHealthMultiplier", &TestVariables::regularEnemyHealthMultiplier, false},
    {"RegularEnemyDamageOutputMultiplier", &TestVariables::regularEnemyDamageOutputMultiplier, true},
    {"BossEnemyEnemyHealthMultiplier", &TestVariables::bossEnemyHealthMultiplier, false},
    {"BossEnemyDamageOutputMultiplier", &TestVariables::bossEnemyDamageOutputMultiplier, true},
};

struct Flag {
  std::string_view name;
  bool TestVariables::*field;
};
// Works like the table above, but any value is allowed, so there is no rule beside the field.
constexpr Flag kFlags[] = {
    {"NerfEnemyDamageWhenLose", &TestVariables::nerfEnemyDamageWhenLose},
    {"OfferwallOn", &TestVariables::OfferwallOn},
    {"InterstitialOn", &TestVariables::InterstitialOn},
    {"UseOldChallengeSystem", &TestVariables::UseOldChallengeSystem},
};

// Group B and OfferwallOn give "B_OfferwallOn".
std::string KeyOf(std::string_view group, std::string_view name) { return fmt::format("{}_{}", group, name); }

// Changes only what the remote settings name. A value applied earlier stays when its key is
// missing from a later update; it does not return to the default.
void Refresh(std::string_view group, TestVariables& variables) {
  for (const auto& [name, field, zeroAllowed] : kMultipliers) {
    const std::string key = KeyOf(group, name);
    const auto value = Config().FindFloat(key);
    if (!value) continue;
    // Refuses infinity, NaN and negative numbers. 0 is fine for the coin reward but not for a
    // health multiplier. A refused value leaves the previous one in force.
    if (std::isfinite(*value) && (*value > 0 || (*value == 0 && zeroAllowed))) {
      variables.*field = *value;
    } else {
      Log::Error("[ABTestingManager] {} cannot be {}", key, *value);
    }
  }
  for (const auto& [name, field] : kFlags) {
    // A missing flag falls back to its present value.
    variables.*field = Config().FindBool(KeyOf(group, name)).value_or(variables.*field);
  }
}

}  // namespace

void ABTestingManager::Start() {
  // From here on the static getters see this object's values; until then they give the defaults.
  instance_ = this;
  Config().updated.Subscribe(this, &ABTestingManager::OnRemoteSettingsUpdated);
  // Reads at once what has already arrived, since the subscription tells only of later updates.
  OnRemoteSettingsUpdated();
}

std::vector<std::string> ABTestingManager::RemoteKeys() {
  // This key has no group prefix. With 26 groups of 5 multipliers and 4 flags each, the list comes
  // to 1 + 26 * 9 = 235 keys.
  std::vector<std::string> keys{std::string(RemoteSettings_LevelDifficultyIDKey)};
  for (const ControlGroup group : EnumValues<ControlGroup>()) {
    for (const auto& multiplier : kMultipliers) keys.push_back(KeyOf(EnumName(group), multiplier.name));
    for (const auto& flag : kFlags) keys.push_back(KeyOf(EnumName(group), flag.name));
  }
  return keys;
}

ABTestingManager::TestVariables ABTestingManager::GetTestVariablesForControlGroup(ControlGroup controlGroup) {
  // Returned by value, so a caller's copy does not follow later updates.
  return instance_ ? instance_->controlGroupTestVariables_[controlGroup] : TestVariables{};
}

void ABTestingManager::OnRemoteSettingsUpdated() {
  if (const auto levelId = Config().FindInt(RemoteSettings_LevelDifficultyIDKey)) {
    levelIdToStartDifficultyTesting_ = *levelId;
    Log::Warning("Changing AB Test Level Start ID to {} because {} was found in RemoteSettings.", *levelId,
                 RemoteSettings_LevelDifficultyIDKey);
  }
  // All groups are read, not just the player's, so a change of group needs no new read.
  for (const ControlGroup group : EnumValues<ControlGroup>()) {
    Refresh(EnumName(group), controlGroupTestVariables_[group]);
  }
}

}  // namespace game
