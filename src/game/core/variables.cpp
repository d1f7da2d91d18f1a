// The tuning table: named lists of numbers.
#include "game/core/variables.h"

#include <cmath>

#include "engine/base/assets.h"
#include "engine/base/strings.h"
#include "engine/base/tsv_table.h"
#include "game/battle/figures/figure_enums.h"
#include "game/core/global.h"
#include "game/prelude.h"

namespace game {
namespace {

constexpr std::string_view kPath = "tables/Variables.tsv";
constexpr std::string_view kColumns[] = {"Name", "Values"};

struct Table {
  EnumArray<Variables::Name, std::vector<float>> variables;
};

Table Read(const TsvTable& table) {
  table.RequireKeys(EnumNames<Variables::Name>());
  Table read;
  for (const auto& row : table.Rows()) {
    const Variables::Name name = *ParseEnum<Variables::Name>(row.Key());
    auto& numbers = read.variables[name];
    const auto parts = Split(row.cells[1], ',');
    // Counted, an empty part between commas would blame the count when the fault is a stray comma.
    if (const auto empty = std::ranges::find_if(parts, [](const std::string& part) { return Trim(part).empty(); });
        parts.size() > 1 && empty != parts.end()) {
      table.Fail(row.line, fmt::format("{} has an empty part, number {} of {}: a comma too many, or a number left out",
                                       row.Key(), empty - parts.begin() + 1, parts.size()));
    }
    // A reader indexes the list by what it counts, so a short one would stop the game only once play reached it.
    if (const int count = Variables::Count(name); std::ssize(parts) != count) {
      table.Fail(row.line,
                 fmt::format("{} needs {} number{}, not {}", row.Key(), count, count == 1 ? "" : "s", parts.size()));
    }
    for (const std::string& part : parts) {
      const auto number = ParseFloat(part);
      if (!number) table.Fail(row.line, fmt::format("\"{}\" is no number, for {}", Trim(part), row.Key()));
      if (!std::isfinite(*number)) {
        table.Fail(row.line, fmt::format("\"{}\" is no finite number, for {}", Trim(part), row.Key()));
      }
      numbers.push_back(*number);
    }
  }
  return read;
}

}  // namespace

int Variables::Count(Name name) {
  switch (name) {
    case Name::WaitTimeForBasicChest:
    case Name::WaitTimeForEpicChest:
    case Name::MaxSkipCostForBasicChest:
    case Name::MaxSkipCostForEpicChest:
      return 1;
    case Name::StunTimes:
      return kEnumCount<StunLevels>;
    case Name::AttackSpeedVariance:
      return 2;
    case Name::CoinRewardMultiplier:
      return Global::maxRank;
  }
  return 1;
}

// The shipped table is read once a run, by the start's check, and every later start of the managers takes that reading.
void Variables::Init() {
  RunState<Table>() = Assets::Keep<Table>(kPath, [] { return Read(TsvTable::Read(kPath, kColumns)); });
}

void Variables::ReadFromString(std::string_view text) {
  RunState<Table>() = Read(TsvTable(text, fmt::format("assets/{}", kPath), kColumns));
}

const std::vector<float>& Variables::GetFloats(Name name) { return RunState<Table>().variables[name]; }

float Variables::GetFloat(Name name, int index) { return GetFloats(name).at(index); }

int Variables::GetInt(Name name, int index) { return ToInt(GetFloat(name, index)); }

}  // namespace game
