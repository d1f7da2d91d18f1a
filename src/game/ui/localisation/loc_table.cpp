// The text table.
#include "game/ui/localisation/loc_table.h"

#include "engine/base/data.h"
#include "engine/base/strings.h"
#include "game/prelude.h"
#include "game/ui/localisation/localisation_overrides.h"

namespace game {
namespace {

std::vector<std::string> CellsAfterKey(std::string_view line) {
  if (const auto tab = line.find('\t'); tab != line.npos) line.remove_prefix(tab + 1);
  return Split(ReplaceAll(std::string(line), "\\n", "\n"), '\t');
}

}  // namespace

LocTable::LocTable(std::string_view source) {
  const auto lines = Split(ReplaceAll(std::string(source), "\r\n", "\n"), '\n');
  std::size_t cellsNeeded = kEnumCount<LocLanguages>;
  for (std::size_t i = 0; i < lines.size(); ++i) {
    if (lines[i] != " " && Trim(lines[i]).empty()) continue;
    const auto& cells = allText_.emplace_back(CellsAfterKey(lines[i]));
    if (cells.size() < cellsNeeded) {
      throw AssetError(
          fmt::format("Error parsing 'Loc_Strings.csv' line {}: Incorrect number of columns (has {}, expected {}\n{}",
                      i, cells.size(), cellsNeeded, lines[i]));
    }
    if (allText_.size() == 1) {
      MapColumns();
      cellsNeeded = std::max(cellsNeeded, std::ranges::max(locLanguageCellIndexIds_.values) + 1);
    }
  }
}

void LocTable::MapColumns() {
  const auto& header = allText_.front();
  for (const LocLanguages language : EnumValues<LocLanguages>()) {
    if (language == LocLanguages::English) continue;
    const auto column = std::ranges::find(header, ToLower(EnumName(language)), ToLower);
    if (column != header.end()) {
      locLanguageCellIndexIds_[language] = column - header.begin();
      continue;
    }
    LocalisationOverrides::Debug::LogError(fmt::format(
        "Could not find \"{}\" in the Localisation Strings file. Did you rename this language? Please ensure both "
        "match up. Defaulting to English text for this language.",
        EnumName(language)));
  }
}

const std::string& LocTable::Cell(int row, LocLanguages language) const {
  return allText_.at(row - 1).at(locLanguageCellIndexIds_[language]);
}

}  // namespace game
