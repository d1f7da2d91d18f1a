// The tuning table: named lists of numbers.
#pragma once

#include <string_view>
#include <vector>

namespace game {

class Variables {
 public:
  // Whole hours.
  static constexpr std::string_view waitTimeForBasicChest = "WaitTimeForBasicChest";
  static constexpr std::string_view waitTimeForEpicChest = "WaitTimeForEpicChest";
  // Gems for skipping a whole wait.
  static constexpr std::string_view maxSkipCostForBasicChest = "MaxSkipCostForBasicChest";
  static constexpr std::string_view maxSkipCostForEpicChest = "MaxSkipCostForEpicChest";
  // Seconds for each stun level.
  static constexpr std::string_view stunTimes = "StunTimes";
  // The range of a random addition to the attack interval.
  static constexpr std::string_view attackSpeedVariance = "AttackSpeedVariance";
  // One for each rank.
  static constexpr std::string_view coinRewardMultiplier = "CoinRewardMultiplier";

  static void Init();
  // Lines of a name, a tab and numbers joined by commas. Throws an AssetError for a bad line.
  static void ReadFromString(std::string_view text);

  // These throw for an unknown name or index.
  static const std::vector<float>& GetFloats(std::string_view varName);
  static float GetFloat(std::string_view varName, int index = 0);
  static int GetInt(std::string_view varName, int index = 0);
};

}  // namespace game
