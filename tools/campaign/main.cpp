// Generates the levels, lets a bot play them, and fits them to its results. docs/balance.md describes the round.
#include "campaign/bot.h"
#include "campaign/fitting.h"
#include "campaign/level_writer.h"
#include "campaign/report.h"
#include "engine/base/data.h"
#include "engine/base/temp_folder.h"
#include "engine/scene/world.h"
#include "launch_arguments.h"

namespace {

namespace fs = std::filesystem;
using namespace campaign;

// These paths are relative, so they resolve against the working directory. Generate reads the fit
// that Fit rewrites, which closes the loop between the two commands.
const fs::path kDesignFile = "tools/campaign/design.json", kFitFile = "tools/campaign/fit.tsv";
const fs::path kPageFile = "docs/balance.md", kPlotFile = "docs/balance.svg";
// The page's tables follow this heading, to its end.
constexpr std::string_view kTablesHeading = "## Measured\n";

void Generate() {
  // The catalogue builds each unit's template, which lives in a world.
  const engine::World world;
  // Declared after the world, so it is destroyed before it, as locals go in reverse order.
  Design design;
  Data::ReadInto(ReadWhole(kDesignFile), kDesignFile, design);
  WriteLevels(design, LoadFits(kFitFile), "assets/levels");
}

int Play(BotOptions options, const fs::path& log, bool whole) {
  // Declared outside the branch so that the folder's owner lives until the battles are over and
  // judged.
  std::optional<TempFolder> scratch;
  if (options.profile.empty()) options.profile = scratch.emplace().Path();
  if (!log.empty()) {
    // The picture lands beside the log: runs/a.tsv gives runs/a.png.
    options.stuckShot = fs::path(log).replace_extension("png");
    options.onBreak = [&log](const Run& run) { SaveRun(log, run); };
  }
  const Run run = PlayCampaign(options);
  fmt::print("{}", BalanceTables({&run, 1}));
  const auto missed = MissedTargets(run, whole);
  for (const std::string& target : missed) fmt::print("Missed: {}\n", target);
  return missed.empty() ? 0 : 1;
}

// Levels beyond the furthest one reached keep their old fit. If Refit throws, the file is left as
// it was, since saving comes last.
void Fit(std::span<const Run> runs) {
  std::vector<LevelFit> fits = LoadFits(kFitFile);
  Refit(fits, runs);
  SaveFits(kFitFile, fits);
}

void Report(std::span<const Run> runs) {
  // If the heading is missing, find gives npos and substr keeps the whole page, so the tables are
  // then added at its end.
  const std::string page = ReadWhole(kPageFile);
  WriteWhole(kPageFile, fmt::format("{}{}\n{}\n![Strength and battle length by level]({})\n",
                                    page.substr(0, page.find(kTablesHeading)), kTablesHeading, BalanceTables(runs),
                                    kPlotFile.filename().string()));
  WriteWhole(kPlotFile, BalancePlot(runs));
}

}  // namespace

int main(int argc, char** argv) {
  CLI::App app("Makes and measures the campaign. Run all but \"play\" from the top of the source tree.", "campaign");
  app.require_subcommand(1);
  const CLI::App* generate = app.add_subcommand("generate", "Writes assets/levels from the design and the fit");

  BotOptions bot;
  fs::path log;
  CLI::App* play = app.add_subcommand("play", "Lets the bot play, and fails if it misses a balance target");
  play->add_option("--seed", bot.seed)->capture_default_str();
  // Kept so that the program can tell whether the option was given; without it the run counts as
  // whole and is held to the stricter targets.
  const CLI::Option* levels = play->add_option("--levels", bot.levels, "Stops after winning this level");
  play->add_option("--profile", bot.profile, "Plays on, and keeps, the save in this folder")->option_text("DIR");
  play->add_option("--log", log, "Lists the battles in this file")->option_text("FILE");

  std::vector<fs::path> logs;
  CLI::App* fit = app.add_subcommand("fit", "Updates the fit from the bot's logs");
  CLI::App* report =
      app.add_subcommand("report", "Puts the tables and the plot of the bot's logs into docs/balance.md");
  // Both commands can fill the same list because only one subcommand is accepted at a time.
  for (CLI::App* command : {fit, report}) command->add_option("LOG", logs)->required()->check(CLI::ExistingFile);

  return RunProgram(app, argc, argv, [&] {
    if (*play) return Play(bot, log, levels->empty());
    std::vector<Run> runs;
    // Every log is loaded before anything is written, so an unreadable one stops the command with
    // the fit and the page untouched. For generate the list is empty.
    std::ranges::transform(logs, std::back_inserter(runs), LoadRun);
    if (*generate) Generate();
    if (*fit) Fit(runs);
    if (*report) Report(runs);
    return 0;
  });
}
