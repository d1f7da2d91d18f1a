// Game-wide constants, the two shared assets, and the small operations that belong to no manager.
#pragma once

#include <array>
#include <string>
#include <string_view>

#include "engine/scene/world.h"
#include "game/prelude.h"

namespace game {

struct GlobalIcons;
struct WeightHandler;

class Global {
 public:
  static constexpr std::string_view TimesSentBugReportPrefKey = "NumTimesSentBugReport";
  static constexpr std::string_view TimeOfLastBugReportPrefKey = "TimeOfLastBugReport";

  static constexpr int PostFTUELevelId = 3;
  static constexpr int MaxLevelId = 2000;
  static constexpr float gridSpacing = 1;
  static constexpr float gridHeight = 0.01f;
  static constexpr int hundredPercent = 100;
  static constexpr int dayInHours = 24;
  static constexpr int maxRank = 10;
  // The stable holds this many units plus the stable expansion currency.
  static constexpr int barracksMax = 100;
  static constexpr int challengesUnlockLevel = 20;
  static constexpr int SaleUnlockLevel = 32;
  static constexpr int WhatsNewPopupVersion = 0;
  static constexpr float defaultPoisonDuration = 6;
  static constexpr float poisonTickInterval = 1;
  static constexpr float poisonHealthPercentage = 0.02f;
  static constexpr int challengeSpeedUpAmount = 6;
  static constexpr int onboardingControlMaxLevel = 99;
  static constexpr int bossBaseDamage = 100;
  static constexpr int bossBaseHealth = 100;
  static constexpr int bossBaseAttackSpeed = 2;
  static constexpr int bossBaseMoveSpeed = 2;
  // The ranks at which a unit's model changes.
  static constexpr std::array meshUpgradeStages{2, 3, 4, 5};

  static constexpr int DefaultLayer = 0;
  static constexpr int GridsLayer = 8;
  static constexpr int GroundLayer = 9;
  static constexpr int PlayerLayer = 10;
  static constexpr int EnemyLayer = 11;
  static constexpr int ObstaleLayer = 12;
  static constexpr int TargetLayer = 13;
  static constexpr int PreviewLayer = 15;

  static constexpr std::string_view globalIconsPath = "ui/global_icons.json";
  static constexpr std::string_view weightHandlerPath = "units/weights.json";
  static constexpr std::string_view missionsPath = "tables/Missions.tsv";

  // Loads the two shared assets, so that a bad one stops the start instead of a battle.
  static void Initialise();
  static const GlobalIcons& globalIcons();
  static const WeightHandler& weightHandler();

  static bool HasPurchasedAnything();
  static void SetHasPurchasedAnything(bool purchased);

  // "01:02:05"; hours go past 24. A negative time reads as zero.
  static std::string TimeFormattedString(float seconds);
  // "1d 02h 05m", or under a day "02h 05m 07s".
  static std::string LargeTimeFormattedString(float seconds);
  // The English ordinal suffix.
  static std::string GetCounterSuffix(int number);
  // The model stage of a rank, from 1 to 5.
  static int GetMeshUpgradeLevel(int rank);

  // Both include inactive objects.
  template <class T>
  static Ref<T> FindObjectOfType() {
    return World::Current().Find<T>(Search::IncludeInactive);
  }
  template <class T>
  static std::vector<Ref<T>> FindObjectsOfType() {
    std::vector<Ref<T>> all;
    for (const auto& root : World::Current().Roots()) {
      const auto found = root->GetAllInChildren<T>(Search::IncludeInactive);
      all.insert(all.end(), found.begin(), found.end());
    }
    return all;
  }

  // For the debug menu: marks the tutorials seen and plays their levels out.
  static void SkipAllFTUE();
  static void SkipFTUE();

  // Mail to the report account, which the settings name. False when the send could not be started.
  static bool SendSaveDataToDevTeam(const std::string& userExplanation, const Action& onSentCompleted);
  static bool SendSmtpMail(const std::string& subjectLine, const std::string& emailContents, const Action& onSent,
                           const Action& onSendFailed);
  static bool SendSmtpMail(const std::string& emailContents, const Action& onSent, const Action& onSendFailed);
};

}  // namespace game
