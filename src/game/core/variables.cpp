// The tuning table: named lists of numbers.
#include "game/core/variables.h"

#include "engine/base/strings.h"
#include "engine/base/tsv_table.h"
#include "game/prelude.h"

namespace game {
namespace {

constexpr std::string_view kPath = "tables/Variables.tsv";
constexpr std::string_view kColumns[] = {"Name", "Values"};

struct Table {
  EnumArray<Variables::Name, std::vector<float>> variables;
};

void Read(const TsvTable& table) {
  table.RequireKeys(EnumNames<Variables::Name>());
  Table read;
  for (const auto& row : table.Rows()) {
    auto& numbers = read.variables[*ParseEnum<Variables::Name>(row.Key())];
    for (const std::string& part : Split(row.cells[1], ',')) {
      const auto number = ParseFloat(part);
      if (!number) table.Fail(row.line, fmt::format("\"{}\" is no number, for {}", Trim(part), row.Key()));
      numbers.push_back(*number);
    }
  }
  RunState<Table>() = std::move(read);
}

}  // namespace

void Variables::Init() { Read(TsvTable::Read(kPath, kColumns)); }

void Variables::ReadFromString(std::string_view text) {
  Read(TsvTable(text, fmt::format("assets/{}", kPath), kColumns));
}

const std::vector<float>& Variables::GetFloats(Name name) { return RunState<Table>().variables[name]; }

float Variables::GetFloat(Name name, int index) { return GetFloats(name).at(index); }

int Variables::GetInt(Name name, int index) { return ToInt(GetFloat(name, index)); }

}  // namespace game
