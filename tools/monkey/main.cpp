// A seeded random player. It stops at the first broken invariant and leaves a script that replays the way there.
#include <csignal>
#include <fstream>
#include <set>

#include "engine/base/temp_folder.h"
#include "launch_arguments.h"
#include "monkey/damage.h"
#include "monkey/invariants.h"
#include "monkey/whims.h"
#include "playtest/commands.h"
#include "playtest/player.h"

namespace {

namespace fs = std::filesystem;
using namespace engine;

void Copy(const fs::path& folder, const fs::path& over) {
  fs::remove_all(over);
  fs::create_directories(over);
  fs::copy(folder, over, fs::copy_options::recursive);
}

class Monkey {
 public:
  Monkey(const fs::path& startingProfile, std::uint64_t seed) : seed_(seed), random_(seed) {
    options_.launch.profile = scratch_.Path() / "playing";
    options_.log = [](Log::Level level, std::string_view message) {
      if (level == Log::Level::Fault) fmt::print("fault: {}\n", message);
    };
    fs::create_directories(options_.launch.profile);
    if (!startingProfile.empty()) Copy(startingProfile, options_.launch.profile);
  }

  // When fuzzing, sittings are short, and all but every tenth start from a damaged copy of that one's profile.
  bool Run(int actions, bool fuzz) {
    ReportCrashes();
    const fs::path sound = scratch_.Path() / "sound";
    while (actionsDone_ < actions) {
      if (fuzz && sittings_ > 0) {
        if (sittings_ % 10 == 1) Copy(options_.launch.profile, sound);
        Copy(sound, options_.launch.profile);
        if (sittings_ % 10 != 0) monkey::DamageProfile(options_.launch.profile, random_);
      }
      const int length = fuzz ? 100 : random_.Range(20, 800);
      if (const auto problem = PlayOneSitting(std::min(actions, actionsDone_ + length))) {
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
    Copy(options_.launch.profile, Snapshot());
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

  // The process is lost anyway, so the handler may as well try what is not safe in one.
  void ReportCrashes() const {
    static const Monkey* crashed = this;
    for (const int signal : {SIGSEGV, SIGABRT, SIGFPE}) {
      std::signal(signal, [](int received) {
        std::signal(received, SIG_DFL);
        crashed->Report("the game crashed");
        std::fflush(stdout);
        std::raise(received);
      });
    }
  }

  void Report(const std::string& problem) const {
    const fs::path folder = fs::absolute(fmt::format("monkey-{}", seed_));
    Copy(Snapshot(), folder / "profile");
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
  bool fuzz = false;
  app.add_flag("--fuzz", fuzz, "Damage the save and remote.json between sittings");
  app.add_option("--from", profile, "A profile to start from; it is only read")->check(CLI::ExistingDirectory);
  app.add_option("--seed", seed)->capture_default_str();
  app.add_option("--actions", actions)->capture_default_str();
  return RunProgram(app, argc, argv, [&] { return Monkey(profile, seed).Run(actions, fuzz) ? 0 : 1; });
}
