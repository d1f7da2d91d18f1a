// Tab-separated tables, read by the names in their header rather than by the columns' places.
#pragma once

#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "engine/base/data.h"

namespace engine {

// The first line names the columns, in any order and any case; every later line that is not blank is a row with a cell
// for each. Lines may end in CRLF, and a byte-order mark before the header is skipped, as spreadsheets write them.
// The first of the columns asked for keys the rows. A fault throws an AssetError naming the file, the line and the
// name at fault.
class TsvTable {
 public:
  struct Row {
    // As an editor counts, the header being 1.
    int line = 0;
    // In the order of the columns asked for, whatever the file's.
    std::vector<std::string> cells;

    const std::string& Key() const { return cells.front(); }
  };

  // `source` names the text in errors. The header must name each column once, and no other.
  TsvTable(std::string_view text, std::string source, std::span<const std::string_view> columns);
  // The asset at this path under assets/.
  static TsvTable Read(std::string_view path, std::span<const std::string_view> columns);

  const std::vector<Row>& Rows() const { return rows_; }

  // Each key keys exactly one row, and no row has another.
  void RequireKeys(std::span<const std::string_view> keys) const;
  // The same, and the rows come in the keys' order, for a table whose rows are known by their place.
  void RequireKeysInOrder(std::span<const std::string_view> keys) const;

  [[noreturn]] void Fail(int line, std::string_view reason) const;

 private:
  std::string source_;
  std::vector<Row> rows_;
  // Where a missing row is reported: the line after the last that is not blank.
  int endLine_ = 2;
};

}  // namespace engine
