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

[[noreturn]] void Reject(std::string_view row, std::string_view reason) {
  throw AssetError(fmt::format("{}: {} in \"{}\"", Global::missionsPath, reason, row));
}

Stat ReadRow(std::string_view row) {
  const auto cells = Split(row, '\t');
  if (cells.size() <= static_cast<std::size_t>(Column::Description)) Reject(row, "too few cells");
  const auto cell = [&](Column column) { return Trim(cells[static_cast<std::size_t>(column)]); };
  const auto numbers = [&](Column column) {
    EnumArray<MissionDifficulty, int> byDifficulty;
    const auto parts = Split(cell(column), ',');
    for (std::size_t i = 0; i < std::min(parts.size(), byDifficulty.values.size()); ++i) {
      byDifficulty.values[i] = ParseInt(parts[i]).value_or(0);
    }
    return byDifficulty;
  };
  return {.missionID = ParseEnum<Missions>(cell(Column::MissionID)).value_or(Missions{}),
          .goals = numbers(Column::Goals),
          .coinReward = numbers(Column::CoinReward),
          .gemReward = numbers(Column::GemReward),
          .ticketReward = numbers(Column::TicketReward),
          .descritpion = ParseEnum<LocIDs>(cell(Column::Description)).value_or(LocIDs::None)};
}

}  // namespace

void MissionsStats::Initialise() { ReadFromString(Assets::ReadText(Global::missionsPath)); }

void MissionsStats::ReadFromString(std::string_view text) {
  MissionTable table;
  const auto rows = Split(text, '\n');
  for (const std::string& row : std::span(rows).subspan(1)) {
    if (Trim(row).empty()) continue;
    const Stat& stat = table.stats.emplace_back(ReadRow(row));
    if (!table.statsById.emplace(stat.missionID, stat).second) Reject(row, "a repeated mission type");
  }
  RunState<MissionTable>() = std::move(table);
}

const std::vector<Stat>& MissionsStats::Stats() { return RunState<MissionTable>().stats; }

const std::map<Missions, Stat>& MissionsStats::StatsById() { return RunState<MissionTable>().statsById; }

}  // namespace game
