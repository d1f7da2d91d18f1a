// What the analytics hub remembers for the whole run. Only its own files include this.
#pragma once

#include <deque>
#include <string>
#include <string_view>
#include <vector>

#include "engine/base/clock.h"
#include "game/prelude.h"

namespace game {

// A total that is kept in the saved-values store.
class LifetimeCounter {
 public:
  explicit LifetimeCounter(std::string_view key, int first = 0) : key_(key), first_(first) {}

  // Read from the store every time, so that no failed start-up step can make an addition overwrite the total.
  int Value() const;
  void Add(int amount) const;

 private:
  std::string_view key_;
  int first_;
};

struct AnalyticsState {
  bool initialised = false;
  std::vector<Action> onAnalyticsInitialized;
  std::string locale;

  bool firebaseInitialised = false;
  bool firebaseCheckDependencies = false;
  std::deque<std::string> pendingFirebaseEvents;

  LifetimeCounter basicChestsOpened{"BasicChestsOpened"};
  LifetimeCounter epicChestsOpened{"EpicChestsOpened"};
  LifetimeCounter animalsUnlocked{"AnimalsUnlocked", 1};
  LifetimeCounter animalCardsBought{"CardsBought"};
  LifetimeCounter rvsWatched{"RewardedVideosWatched"};
  LifetimeCounter lifetimeCoins{"LifetimeCoins"};
  LifetimeCounter lifetimeGems{"LifetimeGems"};

  DateTime firstPlayTime = kMinDateTime;
  std::vector<int> levelsToSendTenjinEventOn;

  static AnalyticsState& Get() { return RunState<AnalyticsState>(); }
};

}  // namespace game
