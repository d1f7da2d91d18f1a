// Tab-separated tables, read by the names in their header rather than by the columns' places.
#include "engine/base/tsv_table.h"

#include <algorithm>
#include <map>

#include "engine/base/assets.h"
#include "engine/base/strings.h"

namespace engine {
namespace {

// Spreadsheet editors may begin a file with a byte-order mark, which no cell holds.
constexpr std::string_view kByteOrderMark = "\xEF\xBB\xBF";

std::vector<std::string> Lines(std::string_view text) {
  if (text.starts_with(kByteOrderMark)) text.remove_prefix(kByteOrderMark.size());
  // `Split` gives at least one piece, so the constructor can take the first line even of an empty
  // text.
  auto lines = Split(text, '\n');
  for (std::string& line : lines) {
    if (line.ends_with('\r')) line.pop_back();
  }
  return lines;
}

}  // namespace

TsvTable::TsvTable(std::string_view text, std::string source, std::span<const std::string_view> columns)
    : source_(std::move(source)) {
  const auto lines = Lines(text);
  // A blank header names nothing, so an empty file reports the first column it lacks.
  const auto header = Trim(lines.front()).empty() ? std::vector<std::string>{} : Split(lines.front(), '\t');
  // For each column asked for, its place in the file's rows.
  std::vector<std::size_t> places(columns.size(), header.size());
  for (std::size_t place = 0; place < header.size(); ++place) {
    // A header typed in another case names the same column.
    const auto column = std::ranges::find_if(
        columns, [&](std::string_view name) { return Equal(name, header[place], Comparison::IgnoreCase); });
    if (column == columns.end()) {
      Fail(1, NotAmong(fmt::format("unknown column \"{}\"", header[place]), columns, header[place]));
    }
    // A place equal to `header.size()` means not found yet, which no real place can be. The same
    // mark shows a repeated column here and a missing one below.
    auto& known = places[static_cast<std::size_t>(column - columns.begin())];
    if (known != header.size()) Fail(1, fmt::format("the column \"{}\" is repeated", header[place]));
    known = place;
  }
  for (std::size_t column = 0; column < columns.size(); ++column) {
    if (places[column] == header.size()) Fail(1, fmt::format("the header has no column \"{}\"", columns[column]));
  }

  for (std::size_t index = 1; index < lines.size(); ++index) {
    // This passes over the empty piece after a final line break, and also rows that hold nothing
    // but tabs.
    if (Trim(lines[index]).empty()) continue;
    const int line = static_cast<int>(index) + 1;
    const auto cells = Split(lines[index], '\t');
    if (cells.size() != header.size()) {
      Fail(line, fmt::format("{} cells where the header names {} columns", cells.size(), header.size()));
    }
    Row& row = rows_.emplace_back(Row{.line = line});
    // Cells are stored in the order of `columns`, whatever the file's order: asking for "a" and
    // "b" from a header of "b", "a" gives the places 1 and 0.
    for (const std::size_t place : places) row.cells.push_back(cells[place]);
    // Tables that end too early are reported at the line after their last row.
    endLine_ = line + 1;
  }
}

TsvTable TsvTable::Read(std::string_view path, std::span<const std::string_view> columns) {
  return {Assets::ReadText(path), fmt::format("assets/{}", path), columns};
}

void TsvTable::RequireKeys(std::span<const std::string_view> keys) const {
  std::map<std::string_view, int> lines;
  for (const Row& row : rows_) {
    if (std::ranges::find(keys, row.Key()) == keys.end()) {
      Fail(row.line, NotAmong(fmt::format("unknown row \"{}\"", row.Key()), keys, row.Key()));
    }
    // A key that is present is not overwritten, so `first` still holds the line of its earlier row
    // for the message.
    const auto [first, added] = lines.emplace(row.Key(), row.line);
    if (!added) Fail(row.line, fmt::format("the row \"{}\" repeats line {}", row.Key(), first->second));
  }
  // Every row is known and unique by now, so all that can still be wrong is a key without a row.
  for (const std::string_view key : keys) {
    if (!lines.contains(key)) Fail(endLine_, fmt::format("the table ends without a row \"{}\"", key));
  }
}

void TsvTable::RequireKeysInOrder(std::span<const std::string_view> keys) const {
  for (std::size_t index = 0; index < rows_.size(); ++index) {
    const Row& row = rows_[index];
    // This test comes before `keys[index]` is read, which would otherwise run past the end. The
    // empty case is split off because `keys.back()` needs a key.
    if (index == keys.size()) {
      Fail(row.line, keys.empty()
                         ? fmt::format("unknown row \"{}\"; the table takes none", row.Key())
                         : fmt::format("the row \"{}\" comes after the last known, \"{}\"", row.Key(), keys.back()));
    }
    if (row.Key() != keys[index]) {
      Fail(row.line, fmt::format("the row \"{}\" stands where \"{}\" belongs", row.Key(), keys[index]));
    }
  }
  // The rows present have matched the keys one by one, so the first missing key is the one at
  // `rows_.size()`.
  if (rows_.size() < keys.size()) {
    Fail(endLine_, fmt::format("the table ends without a row \"{}\"", keys[rows_.size()]));
  }
}

// This never returns, and callers count on it: the constructor uses the column it found without
// another check.
void TsvTable::Fail(int line, std::string_view reason) const {
  throw AssetError(fmt::format("{}: line {}: {}", source_, line, reason));
}

}  // namespace engine
