// Sittings in a child process, ended by SIGKILL or SIGTERM.
#include "monkey/kill.h"

#include <fmt/format.h>
#include <signal.h>
#include <spawn.h>
#include <sys/prctl.h>
#include <sys/wait.h>
#include <unistd.h>

#include <sys/stat.h>

#include <charconv>
#include <csignal>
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
// An aimed sitting that finds no moment to aim at within this much play after the first is killed at random.
constexpr auto kLongestAim = 3s;
// One aimed at a payment looks for its moment this long, since a purchase or a spin takes some finding, and kills
// this long after it if no write comes first: longer than the pace of saves, so that the moment's own write can land.
constexpr std::chrono::milliseconds kLongestPaymentAim = 20s, kAfterPayment = 1s;
// A sitting that is to close itself at a purchase, and makes none, is closed this long after its play.
constexpr auto kWaitForPurchase = 5s;
// The game has this long to quit after SIGTERM: its last save and the teardown take a fraction of a second.
constexpr auto kLongestQuit = 20s;

const char* kOrders = "orders.json";
const char* kScript = "script.txt";
const char* kChanges = "changes.txt";
const char* kStatus = "status.txt";
const char* kProblem = "problem.txt";
const char* kStart = "start.txt";
const char* kGoods = "goods.txt";
const char* kInFlight = "closed-in-flight.txt";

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
    // The game has loaded, so its store and its remote settings can say what each product gives.
    if (!std::exchange(priced_, true)) Replace(kGoods, TableText(GoodsInGame()));
    changes_ << Ticks(std::chrono::steady_clock::now()) << ' ' << progress.Text() << std::endl;
  }
  void Started(std::string_view how) override { std::ofstream(folder_ / kStart) << how; }
  void Status(int actions) const {
    Replace(kStatus, fmt::format("{}\n{}\n", actions, engine::FormatDateTime(engine::Clock::Now())));
  }

 private:
  // Replaced whole, so that a kill leaves the old or the new.
  void Replace(const char* name, std::string_view text) const {
    const fs::path temporary = folder_ / (std::string(name) + ".new");
    std::ofstream(temporary) << text;
    fs::rename(temporary, folder_ / name);
  }

  fs::path folder_;
  int actions_;
  std::ofstream script_, changes_;
  bool priced_ = false;
};

void WriteOrders(const ChildOrders& orders) {
  const Json json{{"profile", orders.profile.string()},
                  {"gameSeed", orders.gameSeed},
                  {"whimSeed", orders.whimSeed},
                  {"now", engine::FormatDateTime(orders.now)},
                  {"actions", orders.actions},
                  {"lastAction", orders.lastAction},
                  {"checkSave", orders.checkSave},
                  {"eager", orders.eager},
                  {"seeking", static_cast<int>(orders.seeking)},
                  {"closeAfterPurchase", orders.closeAfterPurchase.value_or(-1)}};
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
          .eager = json.at("eager"),
          .seeking = static_cast<Seeking>(json.at("seeking").get<int>()),
          .closeAfterPurchase = json.at("closeAfterPurchase") < 0
                                    ? std::nullopt
                                    : std::optional(json.at("closeAfterPurchase").get<int>())};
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

// A line of the journal's changes: when, and the progress.
std::optional<KilledSitting::Change> ReadChange(const std::string& line) {
  const auto space = line.find(' ');
  std::int64_t ticks = 0;
  const auto read = std::from_chars(line.data(), line.data() + std::min(space, line.size()), ticks);
  auto progress = space == line.npos ? std::nullopt : Progress::FromText(line.substr(space + 1));
  if (read.ec != std::errc() || !progress) return std::nullopt;
  return KilledSitting::Change{FromTicks(ticks), std::move(*progress)};
}

void ReadJournal(const fs::path& journal, KilledSitting& sitting) {
  sitting.script = Lines(journal / kScript);
  for (const std::string& line : Lines(journal / kChanges)) {
    if (auto change = ReadChange(line)) sitting.changes.push_back(std::move(*change));
  }
  if (const auto status = Lines(journal / kStatus); status.size() == 2) {
    sitting.actions = engine::ParseInt(status[0]).value_or(sitting.actions);
    sitting.now = engine::ParseDateTime(status[1]).value_or(sitting.now);
  }
  if (const auto problem = engine::ReadFile(journal / kProblem)) sitting.problem = *problem;
  if (const auto start = engine::ReadFile(journal / kStart)) sitting.start = *start;
  sitting.goods = TableFromText(engine::ReadFile(journal / kGoods).value_or(""));
  sitting.closedInFlight = fs::exists(journal / kInFlight);
}

// Whether a purchase is paid for and not yet delivered; unknown counts as so.
bool Paying(const std::optional<KilledSitting::Change>& change) { return !change || !change->progress.paid.empty(); }

// Whether `to` is a moment of that kind after `from`.
bool IsMoment(Ending::Paying at, const Progress& from, const Progress& to) {
  using enum Ending::Paying;
  const auto adds = [](const std::vector<std::string>& a, const std::vector<std::string>& b) {
    return !std::ranges::includes(a, b);
  };
  if (at == Record) return adds(from.paid, to.paid);
  if (at == Delivery) return adds(to.paid, from.paid);
  return to.spins > from.spins;
}

// Each write of the save replaces the file, so a new file is a new write.
std::optional<ino_t> SaveFile(const fs::path& profile) {
  struct stat status {};
  if (stat((profile / "preferences.json").c_str(), &status) != 0) return std::nullopt;
  return status.st_ino;
}

}  // namespace

Verdict KilledSitting::Judge(const std::optional<Progress>& before, const std::optional<Progress>& onDisk,
                             std::chrono::duration<double> patience) const {
  using enum Verdict::Kept;
  if (!endedAt) return {};
  if (!onDisk) return {Lost, "the save on disk does not read"};
  // What held `patience` before the end, and everything since, may stand on disk; anything older is a loss. The game
  // saves whole frames only, so the disk holds one of these exactly.
  std::vector<Progress> shown;
  if (before) shown.push_back(*before);
  std::size_t first = 0;
  for (const Change& change : changes) {
    if (change.at > *endedAt) break;
    if (change.at <= *endedAt - patience) first = shown.size();
    shown.push_back(change.progress);
  }
  if (shown.empty()) return {};
  // Goods come only once their record is written, so from the state that first showed the record of a purchase
  // delivered since, the disk holds the record or the goods, whatever the patience.
  for (std::size_t i = 1; i < shown.size(); ++i) {
    for (const std::string& entry : shown[i - 1].paid) {
      if (std::ranges::binary_search(shown[i].paid, entry)) continue;
      const auto recorded =
          std::ranges::find_if(shown, [&](const Progress& one) { return std::ranges::binary_search(one.paid, entry); });
      first = std::max(first, static_cast<std::size_t>(recorded - shown.begin()));
    }
  }
  // A moment that took something without what it owes for it is a loss, which a kill then makes on disk.
  std::vector<std::optional<std::string>> owes(shown.size());
  for (std::size_t i = 1; i < shown.size(); ++i) owes[i] = Unpaid(shown[i - 1], shown[i], goods);
  const Progress& disk = *onDisk;
  for (std::size_t i = first; i < shown.size(); ++i) {
    if (owes[i] && disk.Holds(shown[i])) return {Lost, fmt::format("on disk, {}", *owes[i])};
  }
  if (const auto owed = std::ranges::find_if(owes, [](const auto& one) { return one.has_value(); });
      owed != owes.end()) {
    return {Lost, fmt::format("{}, which a kill at that moment loses", **owed)};
  }
  const auto recent = shown.begin() + static_cast<std::ptrdiff_t>(first);
  const Verdict kept{disk.paid.empty() ? AsShown : PurchaseAtNextStart};
  // The goods of a purchase follow the write of its record, so the end may fall after they were shown and before they
  // were written. The next start delivers them, so the disk may lack them, and nothing else.
  if (std::any_of(recent, shown.end(), [&](const Progress& one) { return Adds(disk, one, goods); })) return kept;
  return {Lost, Progress::Differences(*recent, disk)};
}

KilledSitting PlayAndEnd(const fs::path& self, const ChildOrders& orders, const Ending& ending,
                         engine::Generator& random) {
  using enum Ending::Way;
  fs::remove_all(orders.journal);
  fs::create_directories(orders.journal);
  WriteOrders(orders);
  const std::chrono::milliseconds play(random.Range(kShortestPlayMs, kLongestPlayMs + 1)),
      delay(random.Range(0, kLongestDelayMs + 1));

  KilledSitting sitting{.actions = orders.actions, .now = orders.now};
  const Moment started = std::chrono::steady_clock::now();
  // For an aimed kill: the last write seen, and the first change since that it does not hold.
  std::optional<Moment> loaded, endAt, lastWrite, unwritten;
  std::optional<ino_t> saveFile = SaveFile(orders.profile);
  std::size_t changesSeen = 0;
  bool payingBefore = false;
  // For a kill aimed at a payment: the last change seen, and when its moment came.
  std::optional<Progress> lastSeen;
  std::optional<Moment> paidAt;
  const pid_t child = Spawn(self, orders.journal);
  int status = 0;
  bool exited = false;
  for (;;) {
    if ((exited = waitpid(child, &status, WNOHANG) == child)) break;
    const Moment now = std::chrono::steady_clock::now();
    // A new write holds every change before it.
    if (const auto file = SaveFile(orders.profile); file != saveFile) {
      saveFile = file;
      lastWrite = now;
      unwritten.reset();
    }
    // The first change is the loaded game.
    const std::vector<std::string> changes = Lines(orders.journal / kChanges);
    if (!loaded && !changes.empty()) loaded = now;
    // An aimed kill waits for its moment instead.
    const auto playFor = ending.way == AimedKill ? std::chrono::milliseconds(kShortestPlayMs) : play;
    const bool played = loaded && now - *loaded >= playFor;
    const bool aiming = ending.way == AimedKill && !(loaded && now - *loaded >= playFor + kLongestAim);
    if (orders.closeAfterPurchase) {
      if (!endAt && loaded && now - *loaded >= play + kWaitForPurchase) endAt = now;
    } else if (ending.way == AimedAtPayment) {
      for (; changesSeen < changes.size() && !paidAt; ++changesSeen) {
        auto change = ReadChange(changes[changesSeen]);
        if (!change) continue;
        if (lastSeen && IsMoment(ending.at, *lastSeen, change->progress)) paidAt = change->at;
        lastSeen = std::move(change->progress);
      }
      if (paidAt && ((lastWrite && *lastWrite >= *paidAt) || now >= *paidAt + kAfterPayment)) endAt = now;
      if (!paidAt && loaded && now - *loaded >= kLongestPaymentAim) endAt = now;
    } else if (aiming) {
      for (; changesSeen < changes.size(); ++changesSeen) {
        const auto change = ReadChange(changes[changesSeen]);
        // A purchase writes its record at once, with all that the game shows, and a kill before its goods are
        // written loses nothing, as the next start delivers them: neither the record nor the goods are aimed at.
        const bool paying = Paying(change), delivery = std::exchange(payingBefore, paying);
        // A write may end before its frame does, and then the change that its frame showed is on disk already.
        if (played && !unwritten && !paying && !delivery && lastWrite && change->at > *lastWrite &&
            !change->progress.Holds(SaveOnDisk(orders.profile).value_or(Progress{}))) {
          unwritten = change->at;
        }
      }
      // A change that no write has held for longer than the patience is lost to a kill now.
      if (unwritten && now >= *unwritten + std::chrono::duration_cast<Moment::duration>(ending.aim)) endAt = now;
    } else if (!played) {
      changesSeen = changes.size();
    } else if (!endAt && changes.size() > std::exchange(changesSeen, changes.size())) {
      endAt = now + delay;
    }
    // A child that has played all its actions waits for the end.
    const auto actionsDone = Lines(orders.journal / kStatus);
    const bool done = !actionsDone.empty() && engine::ParseInt(actionsDone[0]).value_or(0) >= orders.lastAction;
    if ((endAt && now >= *endAt) || done || now - started > kLongestSitting) {
      sitting.endedAt = now;
      kill(child, ending.way == Quit ? SIGTERM : SIGKILL);
      break;
    }
    std::this_thread::sleep_for(kPoll);
  }
  if (!exited && ending.way != Quit) waitpid(child, &status, 0);
  if (ending.way == Quit) {
    // What it showed up to its very end counts, and a quit that it made itself is as good as one it was told to make.
    const Moment told = std::chrono::steady_clock::now();
    while (!exited && std::chrono::steady_clock::now() - told < kLongestQuit) {
      if (!(exited = waitpid(child, &status, WNOHANG) == child)) std::this_thread::sleep_for(kPoll);
    }
    if (!exited) {
      kill(child, SIGKILL);
      waitpid(child, &status, 0);
      sitting.problem = fmt::format("the game had not quit {} s after SIGTERM", kLongestQuit.count());
    }
    sitting.endedAt = std::chrono::steady_clock::now();
  }
  ReadJournal(orders.journal, sitting);
  const bool cleanEnd = sitting.endedAt && ending.way != Quit;
  if (!cleanEnd && !sitting.problem && WIFSIGNALED(status)) {
    sitting.problem = fmt::format("the game crashed: {}", strsignal(WTERMSIG(status)));
  } else if (!cleanEnd && !sitting.problem && WEXITSTATUS(status) != 0) {
    sitting.problem = fmt::format("the game ended with status {}", WEXITSTATUS(status));
  }
  return sitting;
}

int PlayAsChild(const fs::path& journal) {
  // A parent that is stopped takes its child along rather than leave it waiting.
  prctl(PR_SET_PDEATHSIG, SIGKILL);
  // As the window hears it, and acts on it at the end of the frame.
  static volatile std::sig_atomic_t closeRequest = 0;
  std::signal(SIGTERM, [](int) { closeRequest = 1; });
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
  sitting.seeking = orders.seeking;
  sitting.checkPayments = false;
  sitting.closeRequest = &closeRequest;
  sitting.closeAfterPurchase = orders.closeAfterPurchase;

  const auto fail = [&](const std::string& problem) {
    std::ofstream(journal / kProblem) << problem;
    return 1;
  };
  int actions = orders.actions;
  if (const auto problem = sitting.Play(actions, orders.lastAction, random)) return fail(*problem);
  if (sitting.ClosedInFlight()) std::ofstream(journal / kInFlight) << "closed with a purchase in flight\n";
  if (sitting.Player().HasQuit()) return 0;
  // Killed here, if not before, or closed. The game stands still meanwhile, as it would between frames.
  while (!closeRequest) std::this_thread::sleep_for(kPoll);
  try {
    sitting.Player().Quit();
  } catch (const playtest::Failure& failure) {
    return fail(failure.what());
  }
  return 0;
}

}  // namespace monkey
