// A seeded random player. It stops at the first broken invariant and leaves a script that replays the way there.
#include <fstream>
#include <set>

#include "engine/base/temp_folder.h"
#include "launch_arguments.h"
#include "monkey/invariants.h"
#include "monkey/whims.h"
#include "playtest/commands.h"
#include "playtest/player.h"

namespace {

namespace fs = std::filesystem;
using namespace engine;

class Monkey {
 public:
  Monkey(const fs::path& startingProfile, std::uint64_t seed) : seed_(seed), random_(seed) {
    options_.launch.profile = scratch_.Path() / "playing";
    options_.log = [](Log::Level level, std::string_view message) {
      if (level == Log::Level::Fault) fmt::print("fault: {}\n", message);
    };
    fs::create_directories(options_.launch.profile);
    if (!startingProfile.empty()) fs::copy(startingProfile, options_.launch.profile, fs::copy_options::recursive);
  }

  bool Run(int actions) {
    while (actionsDone_ < actions) {
      if (const auto problem = PlayOneSitting(std::min(actions, actionsDone_ + random_.Range(20, 800)))) {
        Report(*problem);
        return false;
      }
    }
    fmt::print("seed {}: {} actions in {} sittings, up to level index {}; saw {}\n", seed_, actionsDone_, sittings_,
               level_, fmt::join(seen_, " "));
    return true;
  }

 private:
  // From a launch to a quit or, one time in three, a kill.
  std::optional<std::string> PlayOneSitting(int lastAction) {
    fs::remove_all(Snapshot());
    fs::copy(options_.launch.profile, Snapshot(), fs::copy_options::recursive);
    script_.clear();
    options_.seed = seed_ * 1000 + ++sittings_;

    playtest::Player player(options_);
    monkey::Invariants invariants;
    for (; actionsDone_ < lastAction && !player.HasQuit(); ++actionsDone_) {
      const playtest::View view = playtest::Look();
      Note(view);
      if (auto problem = invariants.Check(view)) return problem;
      for (const std::string& command : monkey::NextWhim(view, random_)) {
        if (player.HasQuit()) break;
        script_.push_back(command);
        if (const auto answer = playtest::RunCommand(player, command); !answer->ok) return answer->json;
      }
    }
    if (random_.Range(0, 3) > 0) player.Quit();
    if (Log::FaultCount() > 0) return "an exception was caught";
    options_.now = std::chrono::floor<std::chrono::seconds>(Clock::Now());
    return std::nullopt;
  }

  void Note(const playtest::View& view) {
    level_ = std::max(level_, view.level);
    seen_.insert(view.panels.begin(), view.panels.end());
    if (view.popup) seen_.insert(*view.popup);
    if (view.sheet) seen_.insert(*view.sheet);
  }

  void Report(const std::string& problem) const {
    const fs::path folder = fs::absolute(fmt::format("monkey-{}", seed_));
    fs::remove_all(folder);
    fs::create_directories(folder);
    fs::copy(Snapshot(), folder / "profile", fs::copy_options::recursive);
    const std::string script = fmt::format("{}\n", fmt::join(script_, "\n"));
    std::ofstream(folder / "script.txt") << script;
    fmt::print("{}\nAfter {} actions: {}. To replay the script above, on a copy of the profile:\n", script,
               actionsDone_, problem);
    fmt::print("playtest --profile {0}/profile --seed {1} --now \"{2}\" {0}/script.txt\n", folder.string(),
               options_.seed, FormatDateTime(options_.now));
  }

  fs::path Snapshot() const { return scratch_.Path() / "at_launch"; }

  TempFolder scratch_;
  playtest::PlayerOptions options_;
  std::uint64_t seed_;
  Generator random_;
  std::vector<std::string> script_;
  std::set<std::string> seen_;
  int actionsDone_ = 0, sittings_ = 0, level_ = 0;
};

}  // namespace

int main(int argc, char** argv) {
  CLI::App app("Plays Windup Brigade at random, looking for exceptions, dead ends and lost or doubled things.",
               "monkey");
  fs::path profile;
  std::uint64_t seed = 1;
  int actions = 2000;
  app.add_option("--from", profile, "A profile to start from; it is only read")->check(CLI::ExistingDirectory);
  app.add_option("--seed", seed)->capture_default_str();
  app.add_option("--actions", actions)->capture_default_str();
  return RunProgram(app, argc, argv, [&] { return Monkey(profile, seed).Run(actions) ? 0 : 1; });
}
