// The text table: one row for each text, one column for each language.
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "game/ui/localisation/loc_languages.h"

namespace game {

class LocTable {
 public:
  LocTable() = default;
  // TAB-separated under a header that names "Key" and every language, in any order. The rows' keys are the names of
  // the LocIDs between TableHeader and EndOfTable, in their order, since an id is its row's number. Anything else
  // throws an AssetError naming the source, the line and the names.
  LocTable(std::string_view text, std::string source);

  // Rows count from 1, which is the header.
  bool HasRow(int row) const { return row >= 1 && row <= std::ssize(allText_); }
  const std::string& Cell(int row, LocLanguages language) const;

 private:
  // Each row's texts by language, the header's first.
  std::vector<std::vector<std::string>> allText_;
};

}  // namespace game
