// Sums runs up in figures and draws them.
#include "campaign/report.h"

#include <map>

namespace campaign {
namespace {

// Shares of the battles played, from 0 to 1. A figure exactly on a limit still meets the target.
constexpr float kLeastWins = 0.65f, kMostWins = 0.9f, kLeastWellTimed = 0.9f;
constexpr int kMostLossesInARow = 8;
// In seconds, both ends included. Headings spells the same range out in its text, so the two must
// change together.
constexpr float kShortestBattle = 10, kLongestBattle = 40;
// Levels count from 0 in the records and from 1 in the tables, so the tutorial is what a reader
// sees as levels 1 to 3.
constexpr int kTutorialLevels = 3, kLevelsPerRow = 50;

struct Figures {
  // Measure first counts battles in wins and wellTimed, then divides them into shares.
  float wins = 0, wellTimed = 0, medianSeconds = 0;
  int lossesInARow = 0;
};

// Needs at least one battle: at() throws on an empty run before the divisions are reached.
Figures Measure(const Run& battles) {
  Figures figures;
  std::vector<float> seconds;
  for (int losses = 0; const BattleRecord& battle : battles) {
    figures.wins += battle.won;
    figures.wellTimed += battle.seconds >= kShortestBattle && battle.seconds <= kLongestBattle;
    // A win resets the streak, so loss, loss, win, loss gives a longest streak of 2.
    losses = battle.won ? 0 : losses + 1;
    figures.lossesInARow = std::max(figures.lossesInARow, losses);
    seconds.push_back(battle.seconds);
  }
  std::ranges::sort(seconds);
  // With an even number this takes the upper of the middle two: of 8, 12, 20 and 50 seconds, index
  // 2 gives 20.
  figures.medianSeconds = seconds.at(seconds.size() / 2);
  figures.wins /= static_cast<float>(battles.size());
  figures.wellTimed /= static_cast<float>(battles.size());
  return figures;
}

std::string Row(std::string_view name, const Run& battles) {
  const Figures figures = Measure(battles);
  // The member pointer serves twice, to find the battle with the largest value and then to read
  // that value from it. For a band of several runs this is the highest total among them.
  const auto most = [&](int BattleRecord::*field) { return std::ranges::max(battles, {}, field).*field; };
  return fmt::format("| {} | {} | {:.0f}% | {} | {:.0f}% | {:.0f} s | {} | {} | {} |\n", name, battles.size(),
                     figures.wins * 100, figures.lossesInARow, figures.wellTimed * 100, figures.medianSeconds,
                     most(&BattleRecord::sitting), most(&BattleRecord::cardsBought), most(&BattleRecord::topRank));
}

std::string Headings(std::string_view first) {
  return fmt::format(
      "| {} | battles | won | most losses in a row | last 10 to 40 s | median | sittings so far | cards so far | top "
      "rank |\n"
      "|---|---|---|---|---|---|---|---|---|\n",
      first);
}

// One of the plot's two charts, both over the level number.
struct Chart {
  // In the units of the SVG's view box, 900 wide. The grid ends at 60 + 820 = 880, which leaves a
  // margin on the right.
  static constexpr float kLeft = 60, kWidth = 820, kHeight = 220;

  std::string_view title;
  float top;
  // The values of its grid lines, from the bottom up.
  std::vector<float> marks;
  // Needs marks above zero, since their logarithms are taken. The first and last marks set the
  // scale's range, so they must differ.
  bool logarithmic;
  int levels;

  float X(int level) const { return kLeft + kWidth * static_cast<float>(level) / static_cast<float>(levels); }
  float Y(float value) const {
    // SVG counts y downwards, hence 1 - share. On the length chart 30 s is a share of 0.6 and
    // lands at 326 + 220 * 0.4 = 414. Values beyond the marks are held at the chart's edge, so a
    // battle of 60 s is drawn at the 50 line.
    const auto scaled = [this](float v) { return logarithmic ? std::log(v) : v; };
    const float share = (scaled(value) - scaled(marks.front())) / (scaled(marks.back()) - scaled(marks.front()));
    return top + kHeight * (1 - engine::Clamp01(share));
  }

  std::string Frame() const {
    std::string svg = fmt::format("<text x='{}' y='{}' font-size='14'>{}</text>\n", kLeft, top - 12, title);
    for (const float mark : marks) {
      svg += fmt::format("<path d='M{} {:.0f}h{}' stroke='#ddd'/><text x='{}' y='{:.0f}' text-anchor='end'>{}</text>\n",
                         kLeft, Y(mark), kWidth, kLeft - 6, Y(mark) + 4, mark);
    }
    for (int level = 0; level <= levels; level += kLevelsPerRow) {
      svg +=
          fmt::format("<text x='{:.0f}' y='{}' text-anchor='middle'>{}</text>\n", X(level), top + kHeight + 16, level);
    }
    return svg;
  }

  // A dot for each battle: green if it was won, else red.
  std::string Dots(std::span<const Run> runs, float (*value)(const BattleRecord&)) const {
    // All dots of one colour share a single path, which keeps the file small. Each is a stroke 0.1
    // long whose round caps make it look like a dot 3.5 wide.
    std::string won, lost;
    for (const Run& run : runs) {
      for (const BattleRecord& battle : run) {
        (battle.won ? won : lost) += fmt::format("M{:.0f} {:.0f}h.1", X(battle.level + 1), Y(value(battle)));
      }
    }
    return fmt::format(
        "<g stroke-width='3.5' stroke-linecap='round'>\n<path stroke='#4a4' d='{}'/>\n<path stroke='#e44' "
        "d='{}'/>\n</g>\n",
        won, lost);
  }
};

}  // namespace

std::vector<std::string> MissedTargets(const Run& run, bool whole) {
  const Figures figures = Measure(run);
  std::vector<std::string> missed;
  if (figures.wins < kLeastWins) missed.emplace_back("it wins too seldom");
  if (whole && figures.wins > kMostWins) missed.emplace_back("it wins too often");
  if (figures.lossesInARow > kMostLossesInARow) missed.emplace_back("it loses too often in a row");
  // Works on a copy, because the other targets are judged on all battles. A short run may hold
  // nothing but tutorial levels; the list is then empty and must not reach Measure, which would
  // throw.
  Run timed = run;
  if (!whole) std::erase_if(timed, [](const BattleRecord& battle) { return battle.level < kTutorialLevels; });
  if (!timed.empty() && Measure(timed).wellTimed < kLeastWellTimed) {
    missed.emplace_back("too many battles are too short or too long");
  }
  return missed;
}

std::string BalanceTables(std::span<const Run> runs) {
  std::string text = Headings("seed");
  // An ordered map, so the rows come out by rising level. Level 49 falls in band 0 and level 50 in
  // band 1.
  std::map<int, Run> bands;
  for (const Run& run : runs) {
    text += Row(std::to_string(run.front().seed), run);
    for (const BattleRecord& battle : run) bands[battle.level / kLevelsPerRow].push_back(battle);
  }
  text += '\n' + Headings("levels, all seeds");
  for (const auto& [band, battles] : bands) {
    // The last band ends where play ended: if the highest level in band 1 is 72, its row reads "51
    // to 73".
    const int last = std::ranges::max(battles, {}, &BattleRecord::level).level;
    text += Row(fmt::format("{} to {}", band * kLevelsPerRow + 1, last + 1), battles);
  }
  return text;
}

std::string BalancePlot(std::span<const Run> runs) {
  int levels = 0;
  // Takes a run's last battle as its furthest, which relies on the battles being in order.
  for (const Run& run : runs) levels = std::max(levels, run.back().level + 1);
  const Chart strength{"Strength by level: the bot's (lines) and the enemy's (dots: green won, red lost)",
                       36,
                       {30, 100, 300, 1000, 3000, 10000, 30000, 100000},
                       true,
                       levels};
  const Chart length{"Length of each battle, in seconds", 326, {0, 10, 20, 30, 40, 50}, false, levels};

  std::string svg =
      "<svg xmlns='http://www.w3.org/2000/svg' viewBox='0 0 900 580' font-family='sans-serif' font-size='11'>\n"
      "<rect width='900' height='580' fill='white'/>\n";
  // The root of health times damage is their geometric mean: 400 health and 25 damage per second
  // give 100. It grows in step with the stats, where power would grow with their square.
  svg += strength.Frame() +
         strength.Dots(runs, [](const BattleRecord& battle) { return std::sqrt(battle.enemy.Power()); });
  // Drawn after the dots, so the lines lie on top of them. A level fought several times adds a
  // point for each battle at the same x.
  for (const Run& run : runs) {
    svg += "<polyline fill='none' stroke='#248' points='";
    for (const BattleRecord& battle : run) {
      svg += fmt::format("{:.0f},{:.0f} ", strength.X(battle.level + 1), strength.Y(std::sqrt(battle.player.Power())));
    }
    svg += "'/>\n";
  }
  return svg + length.Frame() + length.Dots(runs, [](const BattleRecord& battle) { return battle.seconds; }) +
         "</svg>\n";
}

}  // namespace campaign
