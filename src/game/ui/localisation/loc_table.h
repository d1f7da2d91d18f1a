// The text table: one row for each text, one column for each language.
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "engine/base/named_enum.h"
#include "game/ui/localisation/loc_languages.h"

namespace game {

class LocTable {
 public:
  LocTable() = default;
  // TAB-separated, a key cell first and then English; the header row names the other columns.
  // Throws an AssetError for a row with too few cells.
  explicit LocTable(std::string_view source);

  // Rows count from 1, which is the header.
  bool HasRow(int row) const { return row >= 1 && row <= std::ssize(allText_); }
  const std::string& Cell(int row, LocLanguages language) const;

 private:
  void MapColumns();

  std::vector<std::vector<std::string>> allText_;
  engine::EnumArray<LocLanguages, std::size_t> locLanguageCellIndexIds_;
};

}  // namespace game
