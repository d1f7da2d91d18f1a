// The tuning table: named lists of numbers.
#include "game/core/variables.h"

#include "engine/base/assets.h"
#include "engine/base/strings.h"
#include "game/prelude.h"

namespace game {
namespace {

constexpr std::string_view kPath = "tables/Variables.tsv";

struct Table {
  std::map<std::string, std::vector<float>, std::less<>> variables;
};

std::vector<float> ReadNumbers(const std::string& name, std::string_view list) {
  std::vector<float> numbers;
  for (const std::string& part : Split(list, ',')) {
    const auto number = ParseFloat(part);
    if (!number) throw AssetError(fmt::format("\"{}\" is no number, for variable {}", part, name));
    numbers.push_back(*number);
  }
  return numbers;
}

}  // namespace

void Variables::Init() {
  const std::string text = Assets::ReadText(kPath);
  try {
    ReadFromString(text);
  } catch (const AssetError& error) {
    throw AssetError(fmt::format("{}: {}", kPath, error.what()));
  }
}

void Variables::ReadFromString(std::string_view text) {
  auto& variables = RunState<Table>().variables;
  variables.clear();
  for (const std::string& line : Split(ReplaceAll(std::string(text), "\r\n", "\n"), '\n')) {
    if (Trim(line).empty()) continue;
    const auto fields = Split(line, '\t');
    const std::string& name = fields[0];
    if (variables.contains(name)) throw AssetError("Duplicate Entry found for variable " + name);
    if (fields.size() < 2 || fields[1].empty()) throw AssetError("No value found for variable " + name);
    variables.emplace(name, ReadNumbers(name, fields[1]));
  }
}

const std::vector<float>& Variables::GetFloats(std::string_view varName) {
  const auto& variables = RunState<Table>().variables;
  const auto found = variables.find(varName);
  if (found == variables.end()) throw std::out_of_range(fmt::format("{} has no variable {}", kPath, varName));
  return found->second;
}

float Variables::GetFloat(std::string_view varName, int index) { return GetFloats(varName).at(index); }

int Variables::GetInt(std::string_view varName, int index) { return ToInt(GetFloat(varName, index)); }

}  // namespace game
