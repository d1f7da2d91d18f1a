// Splits text into rows and cells.
#include "engine/base/csv.h"

#include "engine/base/log.h"
#include "engine/base/strings.h"

namespace engine {

// Cuts the text into lines and each line into cells at one separator, so a quoted comma still
// splits its cell; rows may differ in their number of cells.
std::optional<CsvRows> PopulateFromCSV(std::string_view name, std::string_view text, bool isTabs) {
  CsvRows rows;
  for (std::string& line : Split(text, '\n')) {
    if (line.empty()) continue;
    while (line.ends_with('\r')) line.pop_back();
    rows.push_back(Split(line, isTabs ? '\t' : ','));
  }
  if (!rows.empty()) return rows;
  Log::Error("There was no data in this CSV: {}", name);
  return std::nullopt;
}

}  // namespace engine
