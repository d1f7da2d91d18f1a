// A seeded random player. It stops at the first broken invariant and leaves a script that replays the way there.
#include <csignal>
#include <fstream>
#include <map>
#include <set>

#include "engine/base/rule_checks.h"
#include "engine/base/temp_folder.h"
#include "launch_arguments.h"
#include "monkey/damage.h"
#include "monkey/kill.h"
#include "monkey/sitting.h"

namespace {

namespace fs = std::filesystem;
using namespace engine;
using namespace std::chrono_literals;

// An aimed kill comes this much later than the patience allows, since the kill itself takes a moment.
constexpr std::chrono::milliseconds kAimBeyondPatience{50};
constexpr int kActionsToAim = 3000;
// A purchase's goods come a few frames after its record is written.
constexpr int kFramesInFlight = 12;
// A kill aimed at a payment takes each of these in turn.
constexpr monkey::Ending::Paying kPaymentsAimedAt[]{monkey::Ending::Paying::Delivery, monkey::Ending::Paying::Spin,
                                                    monkey::Ending::Paying::Record};

// What the last change of progress before the end was.
std::string EndMoment(const monkey::KilledSitting& sitting) {
  const auto& changes = sitting.changes;
  if (changes.size() < 2) return "none";
  const monkey::Progress &before = changes[changes.size() - 2].progress, &after = changes.back().progress;
  if (after.level > before.level) return "win";
  if (after.spins > before.spins) return "spin";
  if (after.basicChests + after.epicChests != before.basicChests + before.epicChests) return "chest";
  if (after.army.size() > before.army.size()) return after.coins < before.coins ? "buy" : "gift";
  if (after.army.size() < before.army.size()) return after.coins > before.coins ? "sale" : "merge";
  if (after.gems != before.gems) return "purchase";
  return after.coins > before.coins ? "reward" : "spending";
}

void Copy(const fs::path& folder, const fs::path& over) {
  fs::remove_all(over);
  fs::create_directories(over);
  fs::copy(folder, over, fs::copy_options::recursive);
}

class Monkey final : public monkey::Journal {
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
      const bool damaged = fuzz && sittings_ > 0 && sittings_ % 10 != 0;
      if (fuzz && sittings_ > 0) {
        if (sittings_ % 10 == 1) Copy(options_.launch.profile, sound);
        Copy(sound, options_.launch.profile);
        if (damaged) monkey::DamageProfile(options_.launch.profile, random_);
      }
      const int lastAction = std::min(actions, actionsDone_ + (fuzz ? 100 : random_.Range(20, 800)));
      // One sitting in three ends as a crash would.
      const auto problem = random_.Range(0, 3) == 0 ? PlayKilled(lastAction, !damaged, {}).problem
                                                    : PlayOneSitting(lastAction, !damaged);
      if (problem) {
        Report(*problem);
        return false;
      }
    }
    fmt::print("seed {}: {} actions in {} sittings, {} of them killed, up to level index {}; saw {}\n", seed_,
               actionsDone_, sittings_, ended_, level_, fmt::join(seen_, " "));
    return true;
  }

  // Each sitting is killed, or closed. What it showed up to `patience` before a kill, or at all before a quit, must
  // be on disk, or the next start must deliver it, and the next start must hold what is on disk. Every other kill,
  // the first among them, is aimed where a pace longer than the patience shows; every third quit, from the second,
  // comes while a purchase is in flight if the sitting makes one. Stops at anything else that goes wrong.
  bool RunEnds(int count, bool quits, std::chrono::duration<double> patience) {
    using Kept = monkey::Verdict::Kept;
    using Way = monkey::Ending::Way;
    ReportCrashes();
    eager_ = true;
    const char* end = quits ? "quit" : "kill";
    if (quits) patience = {};
    std::map<std::string, int> losses, moments;
    int asShown = 0, withPurchase = 0, starts = 0, inFlight = 0;
    std::optional<std::string> failure, problem;
    while (ended_ < count && !problem) {
      const auto before = monkey::SaveOnDisk(options_.launch.profile);
      const int killsBefore = ended_;
      const monkey::Ending ending{quits             ? Way::Quit
                                  : ended_ % 3 == 0 ? Way::AimedKill
                                  : ended_ % 3 == 1 ? Way::Kill
                                                    : Way::AimedAtPayment,
                                  patience + kAimBeyondPatience, kPaymentsAimedAt[(ended_ / 3) % 3]};
      const std::optional<int> closeAfterPurchase =
          quits && ended_ % 3 == 1 ? std::optional(random_.Range(0, kFramesInFlight + 1)) : std::nullopt;
      // An aimed kill waits for its moment, so its sitting must not run out of actions first.
      const bool aimed = ending.way == Way::AimedKill || ending.way == Way::AimedAtPayment;
      const int actions = random_.Range(200, 2000) + (aimed ? kActionsToAim : 0);
      using monkey::Seeking;
      const Seeking seeking = ending.way == Way::AimedAtPayment && ending.at == monkey::Ending::Paying::Spin
                                  ? Seeking::Spins
                              : ending.way == Way::AimedAtPayment || closeAfterPurchase ? Seeking::Purchases
                                                                                        : Seeking::Nothing;
      const monkey::KilledSitting sitting =
          PlayKilled(actionsDone_ + actions, true, ending, closeAfterPurchase, seeking);
      starts += killsBefore > 0;
      startsWithPurchase_ += sitting.start == monkey::kStartWithPurchase;
      if ((problem = sitting.problem) || !sitting.endedAt) continue;
      ++moments[EndMoment(sitting)];
      inFlight += sitting.closedInFlight;
      const monkey::Verdict verdict = sitting.Judge(before, monkey::SaveOnDisk(options_.launch.profile), patience);
      if (verdict.kept == Kept::AsShown) {
        ++asShown;
        continue;
      }
      if (verdict.kept == Kept::PurchaseAtNextStart) {
        fmt::print("{} {}: kept, with a purchase that the next start delivers\n", end, ended_);
        ++withPurchase;
        continue;
      }
      fmt::print("{} {}: lost {}\n", end, ended_, verdict.lost);
      // Each loss under the first of these that it names: a payment's first, whatever else it moved.
      static constexpr std::string_view kKinds[]{"purchase", "prize wheel", "coins", "gems",   "level",
                                                 "army",     "field",       "paid",  "chests", "spins"};
      const auto kind = std::ranges::find_if(kKinds, [&](std::string_view what) {
        return verdict.lost.find(fmt::format("{} ", what)) != std::string::npos;
      });
      ++losses[kind == std::end(kKinds) ? "other values" : std::string(*kind)];
      if (!failure) {
        failure = quits ? fmt::format("a quit lost what the screen had shown: {}", verdict.lost)
                        : fmt::format("a kill lost what the screen had shown {} s before it: {}", patience.count(),
                                      verdict.lost);
        Report(*failure);
      }
    }
    // The last sitting's save must load too.
    if (!problem) {
      ++starts;
      problem = PlayOneSitting(actionsDone_, true);
    }
    if (problem) Report(*problem);

    const auto tally = [](const std::map<std::string, int>& counts) {
      std::vector<std::string> pieces;
      for (const auto& [what, number] : counts) pieces.push_back(fmt::format("{} {}", what, number));
      return pieces.empty() ? std::string("none") : fmt::to_string(fmt::join(pieces, ", "));
    };
    fmt::print(
        "seed {}: {} {}s in {} actions, {} of them with a purchase in flight, the last change before each being: "
        "{}\n",
        seed_, ended_, end, actionsDone_, inFlight, tally(moments));
    // A run cut short by a problem counts only the losses before it, so it says which problem that was.
    fmt::print("{} kept all that was shown {}, {} of them with a purchase that the next start delivers; losses: {}{}\n",
               asShown + withPurchase,
               quits ? std::string("up to the quit") : fmt::format("{} s before the kill", patience.count()),
               withPurchase, tally(losses), problem ? fmt::format(", before it stopped on this: {}", *problem) : "");
    fmt::print("{} next starts, {} of them as the save on disk, {} of those with a purchase delivered\n", starts,
               starts - (problem && problem->starts_with(monkey::kStartDiffers)), startsWithPurchase_);
    return !failure && !problem;
  }

 private:
  void Command(const std::string& line) override { script_.push_back(line); }
  void Started(std::string_view how) override { startsWithPurchase_ += how == monkey::kStartWithPurchase; }
  void Looked(const playtest::View& view) override {
    level_ = std::max(level_, view.level);
    seen_.insert(view.panels.begin(), view.panels.end());
    if (view.popup) seen_.insert(*view.popup);
    if (view.sheet) seen_.insert(*view.sheet);
  }

  void BeginSitting() {
    Copy(options_.launch.profile, Snapshot());
    script_.clear();
    options_.seed = seed_ * 1000 + ++sittings_;
  }

  // In this process, from a launch to a quit.
  std::optional<std::string> PlayOneSitting(int lastAction, bool checkSave) {
    BeginSitting();
    monkey::Sitting sitting(options_, checkSave, *this);
    if (auto problem = sitting.Play(actionsDone_, lastAction, random_)) return problem;
    sitting.Player().Quit();
    if (Log::FaultCount() > 0) return monkey::LoggedFault();
    options_.now = std::chrono::floor<std::chrono::seconds>(Clock::Now());
    return std::nullopt;
  }

  // In a child process, from a launch to a SIGKILL or a quit.
  monkey::KilledSitting PlayKilled(int lastAction, bool checkSave, const monkey::Ending& ending,
                                   std::optional<int> closeAfterPurchase = std::nullopt,
                                   monkey::Seeking seeking = monkey::Seeking::Nothing) {
    BeginSitting();
    const monkey::ChildOrders orders{.profile = options_.launch.profile,
                                     .journal = scratch_.Path() / "child",
                                     .gameSeed = options_.seed,
                                     .whimSeed = options_.seed * 7919 + 13,
                                     .now = options_.now,
                                     .actions = actionsDone_,
                                     .lastAction = lastAction,
                                     .checkSave = checkSave,
                                     .eager = eager_,
                                     .seeking = seeking,
                                     .closeAfterPurchase = closeAfterPurchase};
    monkey::KilledSitting sitting = monkey::PlayAndEnd(fs::read_symlink("/proc/self/exe"), orders, ending, random_);
    script_ = sitting.script;
    actionsDone_ = std::max(actionsDone_ + 1, sitting.actions);
    options_.now = sitting.now;
    if (sitting.endedAt) ++ended_;
    return sitting;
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
  int actionsDone_ = 0, sittings_ = 0, ended_ = 0, level_ = 0, startsWithPurchase_ = 0;
  bool eager_ = false;
};

}  // namespace

int main(int argc, char** argv) {
  engine::EnableRuleChecks();
  CLI::App app("Plays Windup Brigade at random, looking for exceptions, dead ends and lost or doubled things.",
               "monkey");
  fs::path profile, child;
  std::uint64_t seed = 1;
  int actions = 2000, kills = 0, quits = 0;
  double patience = 1;
  bool fuzz = false;
  app.add_flag("--fuzz", fuzz, "Damage the save and remote.json between sittings");
  app.add_option("--from", profile, "A profile to start from; it is only read")->check(CLI::ExistingDirectory);
  app.add_option("--seed", seed)->capture_default_str();
  app.add_option("--actions", actions)->capture_default_str();
  app.add_option("--kills", kills,
                 "Instead, kill the game this many times at moments of play, and check that each next start holds "
                 "what the screen showed --patience before the kill");
  app.add_option("--quits", quits,
                 "Instead, close the game this many times at moments of play, as its window's close does, and check "
                 "that each next start holds what the screen showed at the quit")
      ->excludes("--kills");
  app.add_option("--patience", patience, "With --kills, how many seconds of play before a kill it may lose")
      ->capture_default_str();
  app.add_option(monkey::kChildOption, child)->group("");
  return RunProgram(app, argc, argv, [&] {
    if (!child.empty()) return monkey::PlayAsChild(child);
    Monkey monkey(profile, seed);
    const std::chrono::duration<double> allowed(patience);
    if (kills > 0 || quits > 0) return monkey.RunEnds(std::max(kills, quits), quits > 0, allowed) ? 0 : 1;
    return monkey.Run(actions, fuzz) ? 0 : 1;
  });
}
