// The mission table: each type's goals, rewards and text.
#include "game/progression/missions/missions_stats.h"

#include "engine/base/assets.h"
#include "engine/base/strings.h"
#include "game/core/global.h"
#include "game/ui/localisation/loc_ids.h"

namespace game {
namespace {

using Stat = MissionsStats::MissionsStat;
using Column = Stat::CSVColumns;

struct MissionTable {
  std::vector<Stat> stats;
  std::map<Missions, Stat> statsById;
};

// One line, like the data files': the file, the row as the file counts lines, and the cell when it is one.
[[noreturn]] void Reject(std::size_t line, std::string_view reason) {
  throw AssetError(fmt::format("assets/{}: row {}: {}", Global::missionsPath, line, reason));
}

Stat ReadRow(std::size_t line, std::string_view row) {
  const auto cells = Split(row, '\t');
  if (cells.size() <= static_cast<std::size_t>(Column::Description)) Reject(line, "too few cells");
  const auto cell = [&](Column column) { return Trim(cells[static_cast<std::size_t>(column)]); };
  const auto reject = [&](Column column, std::string_view reason) {
    Reject(line, fmt::format("{}: \"{}\" {}", EnumName(column), cell(column), reason));
  };
  // A zero that stood for a misspelt number would make a goal met at once or a reward of nothing.
  const auto numbers = [&](Column column) {
    EnumArray<MissionDifficulty, int> byDifficulty;
    const auto parts = Split(cell(column), ',');
    if (parts.size() != byDifficulty.values.size()) {
      reject(column, fmt::format("needs {} numbers, one for each difficulty", byDifficulty.values.size()));
    }
    for (std::size_t i = 0; i < parts.size(); ++i) {
      const auto number = ParseInt(Trim(parts[i]));
      if (!number) reject(column, "holds a part that is not a whole number");
      byDifficulty.values[i] = *number;
    }
    return byDifficulty;
  };
  const auto mission = ParseEnum<Missions>(cell(Column::MissionID));
  if (!mission) reject(Column::MissionID, "is no mission type");
  const auto description = ParseEnum<LocIDs>(cell(Column::Description));
  if (!description) reject(Column::Description, "is no text id");
  return {.missionID = *mission,
          .goals = numbers(Column::Goals),
          .coinReward = numbers(Column::CoinReward),
          .gemReward = numbers(Column::GemReward),
          .ticketReward = numbers(Column::TicketReward),
          .descritpion = *description};
}

}  // namespace

void MissionsStats::Initialise() { ReadFromString(Assets::ReadText(Global::missionsPath)); }

void MissionsStats::ReadFromString(std::string_view text) {
  MissionTable table;
  const auto rows = Split(text, '\n');
  for (std::size_t index = 1; index < rows.size(); ++index) {
    if (Trim(rows[index]).empty()) continue;
    const Stat& stat = table.stats.emplace_back(ReadRow(index + 1, rows[index]));
    if (!table.statsById.emplace(stat.missionID, stat).second) {
      Reject(index + 1, fmt::format("MissionID: \"{}\" is repeated", EnumName(stat.missionID)));
    }
  }
  RunState<MissionTable>() = std::move(table);
}

const std::vector<Stat>& MissionsStats::Stats() { return RunState<MissionTable>().stats; }

const std::map<Missions, Stat>& MissionsStats::StatsById() { return RunState<MissionTable>().statsById; }

}  // namespace game
