// The settings of the automated balance-test player, whose play logic is not part of the game.
#pragma once

#include <optional>
#include <string>

#include "game/online/remote/ab_testing_handler.h"

namespace game {

// Holds the choices for an automated play-through as public fields with defaults; the enums name
// the options for softlocks, control groups, purchases, the starting point and the report format.
// The fields are plain data, and no code in the class acts on them. The static queries do not read
// them either: the four group queries answer with no group and HasBotStoppedRunning answers true,
// whatever the fields hold. Code that asks them therefore behaves as in a run without a bot.
class BalanceTestingBot : public Component {
 public:
  using ControlGroup = ABTestingHandler::ControlGroup;
  enum class SoftlockResolution { HangOnSoftlocks, WinLevelWhenDetected, LoseLevelWhenDetected };
  enum class ControlGroupSettings { DoNotForceIntoControlGroup, ForceIntoControlGroup, LetDeltaDNADecide };
  // Enumerators count up from 0 in the order written, so adding one in the middle shifts the
  // number of each one after it; PurchaseOneAnimalEveryRound is 3 as things stand.
  enum class PurchasingBehaviour {
    PurchaseOneAnimalWhenLose,
    PurchaseFiveAnimalsWhenLose,
    PurchaseAllAnimalsWhenLose,
    PurchaseOneAnimalEveryRound,
    PurchaseFiveAnimalsEveryRound,
    PurchaseAllAnimalsEveryRound
  };
  enum class InitialisationMethod { StartFromBeginning, StartFromSpecificLevel, ContinueFromPreviousTest };
  enum class FileOutputMode { CSV__Comma_Separated_Value_File, TSV__Tab_Separated_Value_File };

  // One tracked column of the report.
  struct CSVCellColTrackingHandler {
    std::string header;
    bool shouldCombineData = false;
    bool separateRoundDataWithNewline = false;
  };

  int TargetLevelID = 3500;
  SoftlockResolution softlockResolution = SoftlockResolution::LoseLevelWhenDetected;
  float secondsUntilSoftlockIsDetermined = 300;
  ControlGroupSettings controlGroupSettings = ControlGroupSettings::LetDeltaDNADecide;
  ControlGroup desiredControlGroupToTestAs = ControlGroup::B;
  ControlGroup desiredSecondaryControlGroupToTestAs = ControlGroup::B;
  ControlGroup desiredThirdControlGroupToTestAs = ControlGroup::B;
  ControlGroup desiredForthControlGroupToTestAs = ControlGroup::B;
  PurchasingBehaviour animalPurchasingBehaviour = PurchasingBehaviour::PurchaseFiveAnimalsWhenLose;
  int tripleRewardsEveryXRounds = 3;
  int specificLevelIdToStartOn = 3;
  // The marks only group the digits. Ten million fits easily in a 32-bit int, which ends at
  // 2,147,483,647.
  int currencyToStartWith = 10'000'000;
  float simulationTimeScale = 3;
  float timeBeforeAdvancingFromSplashScreen = 3;
  float timeBeforeAdvancingFromMainMenu = 0.25f;
  float timeBeforeAdvancingFromMissionMenu = 0.25f;
  float timeBeforeAdvancingFromStageSelect = 0.25f;
  float timeBeforeAdvancingFromLuckyBoostMenu = 0.25f;
  float timeBeforeAdvancingFromStrategyMenu = 0;
  int playerPrefSnapshotLevel = 50;
  InitialisationMethod testInitialisationMethod = InitialisationMethod::StartFromBeginning;
  FileOutputMode fileOutputMode = FileOutputMode::CSV__Comma_Separated_Value_File;
  bool loopBalanceBotWhenFinished = false;
  bool DisableMissions = false;
  bool DisableChestOpening = false;

  // With no bot running, no group is asked for.
  static std::optional<ControlGroup> DesiredControlGroup() { return std::nullopt; }
  // An empty optional is not the same as a default group, so a caller has to test it before
  // reading a value from it.
  static std::optional<ControlGroup> DesiredSecondControlGroup() { return std::nullopt; }
  static std::optional<ControlGroup> DesiredThirdControlGroup() { return std::nullopt; }
  static std::optional<ControlGroup> DesiredForthControlGroup() { return std::nullopt; }
  static bool HasBotStoppedRunning() { return true; }
};

}  // namespace game
