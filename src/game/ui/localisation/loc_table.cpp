// The text table.
#include "game/ui/localisation/loc_table.h"

#include "engine/base/strings.h"
#include "engine/base/tsv_table.h"
#include "game/prelude.h"
#include "game/ui/localisation/loc_ids.h"

namespace game {
namespace {

// "Key", then the languages in the order of LocLanguages, so that a language's cell follows from its value.
const std::vector<std::string_view>& Columns() {
  static const auto columns = [] {
    std::vector<std::string_view> names{"Key"};
    std::ranges::copy(EnumNames<LocLanguages>(), std::back_inserter(names));
    return names;
  }();
  return columns;
}

}  // namespace

LocTable::LocTable(std::string_view text, std::string source) {
  const TsvTable table(text, std::move(source), Columns());
  // None, the header and the end are no rows of texts.
  table.RequireKeysInOrder(EnumNames<LocIDs>().subspan(2, kEnumCount<LocIDs> - 3));
  allText_.emplace_back(std::next(Columns().begin()), Columns().end());
  for (const auto& row : table.Rows()) {
    auto& texts = allText_.emplace_back();
    for (auto cell = std::next(row.cells.begin()); cell != row.cells.end(); ++cell) {
      texts.push_back(ReplaceAll(*cell, "\\n", "\n"));
    }
  }
}

const std::string& LocTable::Cell(int row, LocLanguages language) const {
  return allText_.at(row - 1).at(static_cast<std::size_t>(language));
}

}  // namespace game
