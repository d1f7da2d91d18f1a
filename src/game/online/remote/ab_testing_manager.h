// The test values of every control group, and those in force for this player.
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "game/online/remote/ab_testing_handler.h"

namespace game {

// Lives in the main scene. Without it every value is neutral.
class ABTestingManager : public Component {
 public:
  using ControlGroup = ABTestingHandler::ControlGroup;

  // One group's set of values. The initialisers are what applies without a manager, and for each
  // key that the remote settings lack.
  struct TestVariables {
    // Multipliers start at 1, which changes nothing. Remote values replace them only when they
    // pass the check in Refresh.
    float battleCoinRewardMultiplier = 1;
    float regularEnemyHealthMultiplier = 1;
    float regularEnemyDamageOutputMultiplier = 1;
    float bossEnemyHealthMultiplier = 1;
    float bossEnemyDamageOutputMultiplier = 1;
    // The flags all start as true, so a feature is switched off only by a remote false for the
    // player's group.
    bool nerfEnemyDamageWhenLose = true;
    bool OfferwallOn = true;
    bool InterstitialOn = true;
    bool UseOldChallengeSystem = true;
  };

  // This key and the next two are decision point ids. They must match the ids that
  // ABTestingHandler holds exactly, or the lookup finds no entry and gives group A.
  static constexpr std::string_view LevelDifficultyABKey = "LevelDifficultySelection";
  static constexpr std::string_view OfferwallABKey = "OfferwallTesting";
  static constexpr std::string_view ChallengeSystemTestingABKey = "ChallengeSystemTesting";
  // Unlike the keys above, this names a remote setting and not a decision point. It is one value
  // for all groups.
  static constexpr std::string_view RemoteSettings_LevelDifficultyIDKey = "LevelIDToStartDifficultyTesting";

  // Empty until Start has run, so check it before use. The static getters below do this
  // themselves.
  static Ref<ABTestingManager> Instance() { return instance_; }

  // The group is looked up on each call and not stored here, so a forced group shows at once.
  static ControlGroup CurrentLevelDifficultyControlGroup() { return GroupAt(LevelDifficultyABKey); }
  static ControlGroup ActualAssignedLevelDifficultyControlGroup() { return GroupAt(LevelDifficultyABKey); }
  static ControlGroup CurrentOfferwallControlGroup() { return GroupAt(OfferwallABKey); }
  static ControlGroup ActualOfferwallControlGroup() { return GroupAt(OfferwallABKey); }
  static ControlGroup CurrentChallengeSystemControlGroup() { return GroupAt(ChallengeSystemTestingABKey); }
  static ControlGroup ActualChallengeSystemControlGroup() { return GroupAt(ChallengeSystemTestingABKey); }

  // Ignores the player's own assignment, so the values of any group can be looked at.
  static TestVariables GetTestVariablesForControlGroup(ControlGroup controlGroup);
  // Every remote key that the tests read, for each group.
  static std::vector<std::string> RemoteKeys();

  // This getter and the five after it share one decision point, so a player's difficulty values
  // always come from the same group. Each call copies the set afresh, so a remote update counts
  // from the next call.
  static float BattleCoinRewardMultiplier() { return Difficulty().battleCoinRewardMultiplier; }
  static float RegularEnemyHealthMultiplier() { return Difficulty().regularEnemyHealthMultiplier; }
  static float RegularEnemyDamageOutputMultiplier() { return Difficulty().regularEnemyDamageOutputMultiplier; }
  static float BossEnemyHealthMultiplier() { return Difficulty().bossEnemyHealthMultiplier; }
  static float BossEnemyDamageOutputMultiplier() { return Difficulty().bossEnemyDamageOutputMultiplier; }
  static bool NerfEnemyDamageWhenLose() { return Difficulty().nerfEnemyDamageWhenLose; }
  // The offerwall and the interstitials hang on the same decision point and cannot be assigned
  // separately.
  static bool OfferwallOn() { return VariablesAt(OfferwallABKey).OfferwallOn; }
  static bool InterstitialOn() { return VariablesAt(OfferwallABKey).InterstitialOn; }
  // Has its own decision point, so a player may be in group B here and in group A for the
  // difficulty.
  static bool UseOldChallengeSystem() { return VariablesAt(ChallengeSystemTestingABKey).UseOldChallengeSystem; }

  // Drops every assignment, forced ones included. All tests then use group A's values, which may
  // themselves come from the remote settings.
  static void RequestInitialDDNADecisionPoints() { ABTestingHandler::Reset(); }
  // May be called again at any time: it reads every key anew and replaces values in place.
  void OnRemoteSettingsUpdated();

  void Start() override;

 private:
  static ControlGroup GroupAt(std::string_view key) { return ABTestingHandler::GetControlGroup(key); }
  // Goes from key to group to values. With OfferwallTesting in group C, OfferwallOn answers with
  // what "C_OfferwallOn" last set, or true if it was never set.
  static TestVariables VariablesAt(std::string_view key) { return GetTestVariablesForControlGroup(GroupAt(key)); }
  static TestVariables Difficulty() { return VariablesAt(LevelDifficultyABKey); }

  // Set in Start. The getters are static and reach the values through it.
  static inline Ref<ABTestingManager> instance_;
  int levelIdToStartDifficultyTesting_ = 15;
  // Indexed by group, with an entry for each, so a lookup needs no test for a missing group.
  EnumArray<ControlGroup, TestVariables> controlGroupTestVariables_;
};

}  // namespace game
