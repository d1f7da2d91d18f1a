// Tables of comma- or tab-separated text, without quoting.
#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace engine {

using CsvRows = std::vector<std::vector<std::string>>;

// Empty lines are skipped. With no row at all it logs an error under the name, and gives none.
std::optional<CsvRows> PopulateFromCSV(std::string_view name, std::string_view text, bool isTabs);

}  // namespace engine
