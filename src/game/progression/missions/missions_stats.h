// The mission table: each type's goals, rewards and text.
#pragma once

#include <map>
#include <string_view>
#include <vector>

#include "game/progression/missions/mission.h"

namespace game {

enum class LocIDs;

class MissionsStats {
 public:
  struct MissionsStat {
    NAMED_MEMBER_ENUM(CSVColumns, MissionID, Goals, CoinReward, GemReward, TicketReward, Description)

    Missions missionID = Missions::OpenChests;
    // Each by difficulty.
    EnumArray<MissionDifficulty, int> goals, coinReward, gemReward, ticketReward;
    LocIDs descritpion{};
  };

  static void Initialise();
  // Replaces the table. Its columns are found by the header's names. Throws an AssetError naming the line and the name
  // for a missing, unknown or repeated column or type, a short row, an unknown text id, or a cell without one whole
  // number for each difficulty.
  static void ReadFromString(std::string_view text);

  // In file order.
  static const std::vector<MissionsStat>& Stats();
  static const std::map<Missions, MissionsStat>& StatsById();
};

}  // namespace game
