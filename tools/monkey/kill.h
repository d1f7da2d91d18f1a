// Sittings played in a child process that is killed with SIGKILL at a moment of play, as a crash or power cut would.
#pragma once

#include <chrono>
#include <cstdint>
#include <filesystem>
#include <optional>
#include <string>
#include <vector>

#include "engine/base/clock.h"
#include "engine/base/random.h"
#include "monkey/progress.h"

namespace monkey {

using Moment = std::chrono::steady_clock::time_point;

// What the child is to play.
struct ChildOrders {
  std::filesystem::path profile, journal;
  std::uint64_t gameSeed = 1, whimSeed = 1;
  engine::DateTime now;
  int actions = 0, lastAction = 0;
  bool checkSave = true, eager = false;
};

// How the save on disk after a kill stood to what the game had shown.
struct Verdict {
  enum class Kept {
    // A state that the game showed in the last `patience` before the kill.
    AsShown,
    // The same, or an older one that lacks only goods paid for, with the record of a purchase whose goods the next
    // start delivers.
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
  // When it was killed; none if it ended by itself, which only a problem or the game's own quit does.
  std::optional<Moment> killedAt;
  std::optional<std::string> problem;
  // How its start held the save on disk, if it was checked.
  std::optional<std::string> start;
  int actions = 0;
  engine::DateTime now;

  // The save on disk at the kill against what the game showed. `before` is what the disk held at the launch.
  Verdict Judge(const std::optional<Progress>& before, const std::optional<Saved>& onDisk,
                std::chrono::duration<double> patience) const;
};

// Runs this program again as the child, and kills it a short while after a few changes of progress.
KilledSitting PlayAndKill(const std::filesystem::path& self, const ChildOrders& orders, engine::Generator& random);

// The child's side: plays the orders that PlayAndKill left in the journal folder, writing there what it does as it
// goes, and waits to be killed.
int PlayAsChild(const std::filesystem::path& journal);

// The hidden option that makes this program the child.
inline constexpr const char* kChildOption = "--child";

}  // namespace monkey
