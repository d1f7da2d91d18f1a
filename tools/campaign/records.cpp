// Both tables are tab-separated numbers below a row of headings.
#include "campaign/records.h"

#include <fstream>

#include "engine/base/files.h"
#include "engine/base/strings.h"

namespace campaign {
namespace {

using namespace engine;
namespace fs = std::filesystem;

// The column order is shared by SaveRun, which writes it, and LoadRun, which picks cells by index.
// ReadRows compares the whole line, so a file with other headings is refused rather than misread.
constexpr std::string_view kRunHeadings =
    "seed\tlevel\twon\tseconds\thealth\tdamage\tenemyHealth\tenemyDamage\thealthLeft\tsitting\tcards\ttopRank";
constexpr std::string_view kFitHeadings = "level\thealth\tdamage\ttoughness\tslowness";

std::vector<std::vector<float>> ReadRows(const fs::path& file, std::string_view headings) {
  // Trimming removes the final newline, which would otherwise yield an empty last row and fail the
  // count below.
  const auto lines = Split(Trim(ReadWhole(file)), '\n');
  if (lines.front() != headings) throw std::runtime_error(file.string() + " has the wrong headings");
  std::vector<std::vector<float>> rows;
  for (std::size_t i = 1; i < lines.size(); ++i) {
    auto& row = rows.emplace_back();
    for (const std::string& cell : Split(lines[i], '\t')) {
      // A cell that is no number is dropped, so a row of twelve with one bad cell comes out as
      // eleven and is rejected below.
      if (const auto number = ParseFloat(cell)) row.push_back(*number);
    }
    if (row.size() != Split(headings, '\t').size()) {
      // Index 0 is the headings, so index i is line i + 1 as an editor counts.
      throw std::runtime_error(fmt::format("{}:{}: expected a number under each heading", file.string(), i + 1));
    }
  }
  return rows;
}

}  // namespace

std::string ReadWhole(const fs::path& file) {
  auto text = ReadFile(file);
  if (!text) throw std::runtime_error("Cannot read " + file.string());
  return std::move(*text);
}

void WriteWhole(const fs::path& file, std::string_view text) {
  // A bare file name has no parent, and create_directories must not be handed an empty path.
  if (file.has_parent_path()) fs::create_directories(file.parent_path());
  // The flush pushes the text out before the stream is tested, so a full disk is noticed as well
  // as a file that would not open.
  if (!(std::ofstream(file) << text << std::flush)) throw std::runtime_error("Cannot write " + file.string());
}

Run LoadRun(const fs::path& file) {
  Run run;
  for (const auto& row : ReadRows(file, kRunHeadings)) {
    run.push_back({.seed = ToInt(row[0]),
                   .level = ToInt(row[1]),
                   .won = row[2] != 0,
                   .seconds = row[3],
                   .player = {row[4], row[5]},
                   .enemy = {row[6], row[7]},
                   .healthLeft = row[8],
                   .sitting = ToInt(row[9]),
                   .cardsBought = ToInt(row[10]),
                   .topRank = ToInt(row[11])});
  }
  // Users of a run call front() and back() without asking, which is undefined for an empty vector.
  if (run.empty()) throw std::runtime_error(file.string() + " holds no battle");
  return run;
}

void SaveRun(const fs::path& file, const Run& run) {
  std::string text = fmt::format("{}\n", kRunHeadings);
  for (const BattleRecord& battle : run) {
    // The bool is written with :d as 1 or 0, because LoadRun expects a number there. Values are
    // rounded, so a health share of 0.456 comes back as 0.46.
    text += fmt::format("{}\t{}\t{:d}\t{:.1f}\t{:.0f}\t{:.1f}\t{:.0f}\t{:.1f}\t{:.2f}\t{}\t{}\t{}\n", battle.seed,
                        battle.level, battle.won, battle.seconds, battle.player.health, battle.player.damagePerSecond,
                        battle.enemy.health, battle.enemy.damagePerSecond, battle.healthLeft, battle.sitting,
                        battle.cardsBought, battle.topRank);
  }
  WriteWhole(file, text);
}

std::vector<LevelFit> LoadFits(const fs::path& file) {
  std::vector<LevelFit> fits;
  // The level column is not used: a row's position is its level, so rows must start at level 0 and
  // leave no gaps.
  for (const auto& row : ReadRows(file, kFitHeadings)) fits.push_back({{row[1], row[2]}, row[3], row[4]});
  return fits;
}

void SaveFits(const fs::path& file, const std::vector<LevelFit>& fits) {
  std::string text = fmt::format("{}\n", kFitHeadings);
  for (int level = 0; const LevelFit& fit : fits) {
    text += fmt::format("{}\t{:.0f}\t{:.0f}\t{:.2f}\t{:.2f}\n", level++, fit.player.health, fit.player.damagePerSecond,
                        fit.toughness, fit.slowness);
  }
  WriteWhole(file, text);
}

}  // namespace campaign
