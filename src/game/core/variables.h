// The tuning table: named lists of numbers.
#pragma once

#include <string_view>
#include <vector>

#include "engine/base/named_enum.h"

namespace game {

class Variables {
 public:
  // The table must have a row for each name and no other, so that a misspelt one stops the load.
  NAMED_MEMBER_ENUM(Name, WaitTimeForBasicChest, WaitTimeForEpicChest, MaxSkipCostForBasicChest,
                    MaxSkipCostForEpicChest, StunTimes, AttackSpeedVariance, CoinRewardMultiplier)

  // Whole hours.
  static constexpr Name waitTimeForBasicChest = Name::WaitTimeForBasicChest;
  static constexpr Name waitTimeForEpicChest = Name::WaitTimeForEpicChest;
  // Gems for skipping a whole wait.
  static constexpr Name maxSkipCostForBasicChest = Name::MaxSkipCostForBasicChest;
  static constexpr Name maxSkipCostForEpicChest = Name::MaxSkipCostForEpicChest;
  // Seconds for each stun level.
  static constexpr Name stunTimes = Name::StunTimes;
  // The range of a random addition to the attack interval.
  static constexpr Name attackSpeedVariance = Name::AttackSpeedVariance;
  // One for each rank.
  static constexpr Name coinRewardMultiplier = Name::CoinRewardMultiplier;

  // How many numbers a name's row holds: one, or one for each stun level or rank, or the two ends of a range.
  static int Count(Name name);

  static void Init();
  // A header naming the columns Name and Values, then a row for each name with its count of numbers joined by commas.
  // Throws an AssetError naming the line for a missing, unknown or repeated column or name, a row of another length,
  // or a value that is no finite number.
  static void ReadFromString(std::string_view text);

  static const std::vector<float>& GetFloats(Name name);
  // These throw for an index beyond the list.
  static float GetFloat(Name name, int index = 0);
  static int GetInt(Name name, int index = 0);
};

}  // namespace game
