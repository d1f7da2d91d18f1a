// Sittings played in a child process that is killed with SIGKILL at a moment of play, as a crash or power cut would,
// or closed with SIGTERM, as the desktop closes a window at logout.
#pragma once

#include <chrono>
#include <cstdint>
#include <filesystem>
#include <optional>
#include <string>
#include <vector>

#include "engine/base/clock.h"
#include "engine/base/random.h"
#include "monkey/goods.h"
#include "monkey/progress.h"
#include "monkey/whims.h"

namespace monkey {

using Moment = std::chrono::steady_clock::time_point;

// What the child is to play.
struct ChildOrders {
  std::filesystem::path profile, journal;
  std::uint64_t gameSeed = 1, whimSeed = 1;
  engine::DateTime now;
  int actions = 0, lastAction = 0;
  bool checkSave = true, eager = false;
  Seeking seeking = Seeking::Nothing;
  // If set, the child closes itself this many frames after it sees a purchase paid for, whose goods may not have come
  // yet: a parent's signal would come too late to fall among those few frames.
  std::optional<int> closeAfterPurchase;
};

// How the parent ends a sitting.
struct Ending {
  enum class Way {
    // SIGKILL at a random moment.
    Kill,
    // SIGKILL once a change has waited this long for a write: a save paced slower than this shows as a loss. If no
    // change waits so long, at random.
    AimedKill,
    // SIGTERM, upon which the game quits as its window would.
    Quit,
    // SIGKILL at the first write after the first moment of the kind `at`, or a little later if no write comes: where
    // the disk must hold what was paid or what it bought. If no such moment comes, at random.
    AimedAtPayment,
  };
  enum class Paying {
    // A purchase's record, before its goods.
    Record,
    // The goods of a purchase, and the end of its record.
    Delivery,
    // A spin of the prize wheel: its cost, and its prize.
    Spin,
  };
  Way way = Way::Kill;
  std::chrono::duration<double> aim{};
  Paying at = Paying::Record;
};

// How the save on disk after a kill or a quit stood to what the game had shown.
struct Verdict {
  enum class Kept {
    // A state that the game showed in the last `patience` before the kill.
    AsShown,
    // The same, or an older one that lacks exactly the goods of purchases whose record is on disk, for the next start
    // to deliver.
    PurchaseAtNextStart,
    Lost,
  };
  Kept kept = Kept::AsShown;
  // For a loss, how the disk differs from what was shown `patience` before the kill.
  std::string lost;
};

struct KilledSitting {
  // A change of progress, and when in real time the child saw it.
  struct Change {
    Moment at;
    Progress progress;
  };

  std::vector<std::string> script;
  std::vector<Change> changes;
  // When it was killed, or when it had quit upon SIGTERM; none if it ended by itself, which only a problem or the
  // game's own quit does.
  std::optional<Moment> endedAt;
  std::optional<std::string> problem;
  // How its start held the save on disk, if it was checked.
  std::optional<std::string> start;
  int actions = 0;
  engine::DateTime now;
  // What the game's store gives for each product.
  GoodsTable goods;
  // Whether it closed itself while a purchase was in flight.
  bool closedInFlight = false;

  // The save on disk at the end against what the game showed. `before` is what the disk held at the launch. After a
  // quit, with no patience, that is what the game last showed.
  Verdict Judge(const std::optional<Progress>& before, const std::optional<Progress>& onDisk,
                std::chrono::duration<double> patience) const;
};

// Runs this program again as the child, and ends it a short while after a few changes of progress.
KilledSitting PlayAndEnd(const std::filesystem::path& self, const ChildOrders& orders, const Ending& ending,
                         engine::Generator& random);

// The child's side: plays the orders that PlayAndEnd left in the journal folder, writing there what it does as it
// goes, and waits to be killed or closed.
int PlayAsChild(const std::filesystem::path& journal);

// The hidden option that makes this program the child.
inline constexpr const char* kChildOption = "--child";

}  // namespace monkey
