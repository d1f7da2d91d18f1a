// The mission table: each type's goals, rewards and text.
#include "game/progression/missions/missions_stats.h"

#include "engine/base/assets.h"
#include "engine/base/strings.h"
#include "engine/base/tsv_table.h"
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

Stat ReadRow(const TsvTable& table, const TsvTable::Row& row) {
  const auto cell = [&](Column column) { return Trim(row.cells[static_cast<std::size_t>(column)]); };
  const auto reject = [&](Column column, std::string_view reason) {
    table.Fail(row.line, fmt::format("{}: \"{}\" {}", EnumName(column), cell(column), reason));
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
  const auto description = ParseEnum<LocIDs>(cell(Column::Description));
  if (!description) {
    reject(Column::Description, NotAmong("is no text id", EnumNames<LocIDs>(), cell(Column::Description)));
  }
  return {.missionID = *ParseEnum<Missions>(row.Key()),
          .goals = numbers(Column::Goals),
          .coinReward = numbers(Column::CoinReward),
          .gemReward = numbers(Column::GemReward),
          .ticketReward = numbers(Column::TicketReward),
          .descritpion = *description};
}

MissionTable ReadTable(std::string_view text) {
  const TsvTable rows(text, fmt::format("assets/{}", Global::missionsPath), EnumNames<Column>());
  // Every type has its row, since a day's missions may draw any.
  rows.RequireKeys(EnumNames<Missions>());
  MissionTable table;
  for (const auto& row : rows.Rows()) {
    const Stat& stat = table.stats.emplace_back(ReadRow(rows, row));
    table.statsById.emplace(stat.missionID, stat);
  }
  return table;
}

}  // namespace

// The shipped table is read once a run, by the start's check, and the mission manager takes that reading.
void MissionsStats::Initialise() {
  RunState<MissionTable>() = Assets::Keep<MissionTable>(
      Global::missionsPath, [] { return ReadTable(Assets::ReadText(Global::missionsPath)); });
}

void MissionsStats::ReadFromString(std::string_view text) { RunState<MissionTable>() = ReadTable(text); }

const std::vector<Stat>& MissionsStats::Stats() { return RunState<MissionTable>().stats; }

const std::map<Missions, Stat>& MissionsStats::StatsById() { return RunState<MissionTable>().statsById; }

}  // namespace game
