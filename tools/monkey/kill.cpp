// Sittings in a child process, ended by SIGKILL.
#include "monkey/kill.h"

#include <fmt/format.h>
#include <signal.h>
#include <spawn.h>
#include <sys/prctl.h>
#include <sys/wait.h>
#include <unistd.h>

#include <charconv>
#include <fstream>
#include <nlohmann/json.hpp>
#include <thread>

#include "engine/base/files.h"
#include "engine/base/log.h"
#include "engine/base/numbers.h"
#include "engine/base/random_draws.h"
#include "engine/base/strings.h"
#include "monkey/sitting.h"

extern char** environ;

namespace monkey {
namespace {

namespace fs = std::filesystem;
using namespace std::chrono_literals;
using Json = nlohmann::json;

// A kill comes after some play, at the first change of progress after a random while, and then after up to a second
// and a half: so it falls among buys, merges, wins and purchases, both just after and well after them.
constexpr int kShortestPlayMs = 1000, kLongestPlayMs = 5000, kLongestDelayMs = 1500;
// A sitting that changes nothing for this long is killed anyway.
constexpr auto kLongestSitting = 30s;
constexpr auto kPoll = 2ms;

const char* kOrders = "orders.json";
const char* kScript = "script.txt";
const char* kChanges = "changes.txt";
const char* kStatus = "status.txt";
const char* kProblem = "problem.txt";
const char* kStart = "start.txt";

std::int64_t Ticks(Moment moment) { return moment.time_since_epoch().count(); }
Moment FromTicks(std::int64_t ticks) { return Moment(Moment::duration(ticks)); }

// Whole lines only: the last may have been cut by the kill.
std::vector<std::string> Lines(const fs::path& file) {
  std::vector<std::string> lines = engine::Split(engine::ReadFile(file).value_or(""), '\n');
  if (!lines.empty()) lines.pop_back();
  return lines;
}

// The child writes each line at once, with no buffer a kill could lose.
class FileJournal final : public Journal {
 public:
  FileJournal(const fs::path& folder, int actions)
      : folder_(folder),
        actions_(actions),
        script_(folder / kScript, std::ios::app),
        changes_(folder / kChanges, std::ios::app) {}

  void Command(const std::string& line) override { script_ << line << std::endl; }
  void Looked(const playtest::View&) override { Status(++actions_); }
  void Changed(const Progress& progress) override {
    changes_ << Ticks(std::chrono::steady_clock::now()) << ' ' << progress.Text() << std::endl;
  }
  void Started(std::string_view how) override { std::ofstream(folder_ / kStart) << how; }
  // Replaced whole, so that a kill leaves the old or the new.
  void Status(int actions) const {
    const fs::path temporary = folder_ / "status.new";
    std::ofstream(temporary) << actions << '\n' << engine::FormatDateTime(engine::Clock::Now()) << '\n';
    fs::rename(temporary, folder_ / kStatus);
  }

 private:
  fs::path folder_;
  int actions_;
  std::ofstream script_, changes_;
};

void WriteOrders(const ChildOrders& orders) {
  const Json json{{"profile", orders.profile.string()}, {"gameSeed", orders.gameSeed},
                  {"whimSeed", orders.whimSeed},        {"now", engine::FormatDateTime(orders.now)},
                  {"actions", orders.actions},          {"lastAction", orders.lastAction},
                  {"checkSave", orders.checkSave},      {"eager", orders.eager}};
  std::ofstream(orders.journal / kOrders) << json.dump();
}

ChildOrders ReadOrders(const fs::path& journal) {
  const Json json = Json::parse(engine::ReadFile(journal / kOrders).value());
  return {.profile = json.at("profile").get<std::string>(),
          .journal = journal,
          .gameSeed = json.at("gameSeed"),
          .whimSeed = json.at("whimSeed"),
          .now = engine::ParseDateTime(json.at("now").get<std::string>()).value(),
          .actions = json.at("actions"),
          .lastAction = json.at("lastAction"),
          .checkSave = json.at("checkSave"),
          .eager = json.at("eager")};
}

pid_t Spawn(const fs::path& self, const fs::path& journal) {
  std::string program = self.string(), option = kChildOption, folder = journal.string();
  char* arguments[] = {program.data(), option.data(), folder.data(), nullptr};
  pid_t child = 0;
  if (const int error = posix_spawn(&child, program.c_str(), nullptr, nullptr, arguments, environ); error != 0) {
    throw std::runtime_error(fmt::format("cannot start {}: {}", program, std::strerror(error)));
  }
  return child;
}

void ReadJournal(const fs::path& journal, KilledSitting& sitting) {
  sitting.script = Lines(journal / kScript);
  for (const std::string& line : Lines(journal / kChanges)) {
    const auto space = line.find(' ');
    std::int64_t ticks = 0;
    const auto read = std::from_chars(line.data(), line.data() + std::min(space, line.size()), ticks);
    const auto progress = space == line.npos ? std::nullopt : Progress::FromText(line.substr(space + 1));
    if (read.ec == std::errc() && progress) sitting.changes.push_back({FromTicks(ticks), *progress});
  }
  if (const auto status = Lines(journal / kStatus); status.size() == 2) {
    sitting.actions = engine::ParseInt(status[0]).value_or(sitting.actions);
    sitting.now = engine::ParseDateTime(status[1]).value_or(sitting.now);
  }
  if (const auto problem = engine::ReadFile(journal / kProblem)) sitting.problem = *problem;
  if (const auto start = engine::ReadFile(journal / kStart)) sitting.start = *start;
}

}  // namespace

Verdict KilledSitting::Judge(const std::optional<Progress>& before, const std::optional<Saved>& onDisk,
                             std::chrono::duration<double> patience) const {
  using enum Verdict::Kept;
  if (!killedAt) return {};
  if (!onDisk) return {Lost, "the save on disk does not read"};
  // What held `patience` before the kill, and everything since, may stand on disk; anything older is a loss. The game
  // saves whole frames only, so the disk holds one of these exactly.
  std::vector<Progress> shown;
  if (before) shown.push_back(*before);
  std::size_t first = 0;
  for (const Change& change : changes) {
    if (change.at > *killedAt) break;
    if (change.at <= *killedAt - patience) first = shown.size();
    shown.push_back(change.progress);
  }
  if (shown.empty()) return {};
  const auto recent = shown.begin() + static_cast<std::ptrdiff_t>(first);
  const Progress& disk = onDisk->progress;
  const Verdict kept{onDisk->undelivered > 0 ? PurchaseAtNextStart : AsShown};
  if (std::find(recent, shown.end(), disk) != shown.end()) return kept;
  // The goods of a purchase follow the write of its record, so a kill may fall after they were shown and before they
  // were written. That is no loss if all shown since holds what the disk does, for the next start delivers them.
  const bool older = std::find(shown.begin(), recent, disk) != recent;
  const bool lacksOnlyGoods = std::all_of(recent, shown.end(), [&](const Progress& one) { return one.Holds(disk); });
  if (kept.kept == PurchaseAtNextStart && older && lacksOnlyGoods) return kept;
  return {Lost, Progress::Differences(*recent, disk)};
}

KilledSitting PlayAndKill(const fs::path& self, const ChildOrders& orders, engine::Generator& random) {
  fs::remove_all(orders.journal);
  fs::create_directories(orders.journal);
  WriteOrders(orders);
  const std::chrono::milliseconds play(random.Range(kShortestPlayMs, kLongestPlayMs + 1)),
      delay(random.Range(0, kLongestDelayMs + 1));

  KilledSitting sitting{.actions = orders.actions, .now = orders.now};
  const Moment started = std::chrono::steady_clock::now();
  std::optional<Moment> loaded, killAt;
  std::size_t changesSeen = 0;
  const pid_t child = Spawn(self, orders.journal);
  int status = 0;
  for (;;) {
    if (waitpid(child, &status, WNOHANG) == child) break;
    const Moment now = std::chrono::steady_clock::now();
    if (!killAt) {
      // The first change is the loaded game.
      const std::size_t changes = Lines(orders.journal / kChanges).size();
      if (!loaded && changes > 0) loaded = now;
      if (loaded && now - *loaded >= play && changes > std::exchange(changesSeen, changes)) killAt = now + delay;
      if (loaded && now - *loaded < play) changesSeen = changes;
    }
    // A child that has played all its actions waits for the kill.
    const auto played = Lines(orders.journal / kStatus);
    const bool done = !played.empty() && engine::ParseInt(played[0]).value_or(0) >= orders.lastAction;
    if ((killAt && now >= *killAt) || done || now - started > kLongestSitting) {
      sitting.killedAt = now;
      kill(child, SIGKILL);
      waitpid(child, &status, 0);
      break;
    }
    std::this_thread::sleep_for(kPoll);
  }
  ReadJournal(orders.journal, sitting);
  // Ending by itself is only fine for a game that quit.
  if (!sitting.killedAt && !sitting.problem && WIFSIGNALED(status)) {
    sitting.problem = fmt::format("the game crashed: {}", strsignal(WTERMSIG(status)));
  } else if (!sitting.killedAt && !sitting.problem && WEXITSTATUS(status) != 0) {
    sitting.problem = fmt::format("the game ended with status {}", WEXITSTATUS(status));
  }
  return sitting;
}

int PlayAsChild(const fs::path& journal) {
  // A parent that is stopped takes its child along rather than leave it waiting.
  prctl(PR_SET_PDEATHSIG, SIGKILL);
  const ChildOrders orders = ReadOrders(journal);
  FileJournal notes(journal, orders.actions);
  playtest::PlayerOptions options;
  options.launch.profile = orders.profile;
  options.seed = orders.gameSeed;
  options.now = orders.now;
  options.log = [](engine::Log::Level level, std::string_view message) {
    if (level == engine::Log::Level::Fault) fmt::print("fault: {}\n", message);
  };
  engine::Generator random(orders.whimSeed);
  Sitting sitting(options, orders.checkSave, notes);
  sitting.eager = orders.eager;

  int actions = orders.actions;
  if (const auto problem = sitting.Play(actions, orders.lastAction, random)) {
    std::ofstream(journal / kProblem) << *problem;
    return 1;
  }
  if (sitting.Player().HasQuit()) return 0;
  // Killed here, if not before.
  for (;;) pause();
}

}  // namespace monkey
