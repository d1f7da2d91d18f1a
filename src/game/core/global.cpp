// The shared assets, the purchase flag and the text formats.
#include "game/core/global.h"

#include "engine/base/assets.h"
#include "engine/base/strings.h"
#include "game/battle/figures/weight_handler.h"
#include "game/core/save/extended_player_prefs.h"
#include "game/ui/global_icons.h"

namespace game {
namespace {

// Gives the rest of the game its shared assets, the stored purchase flag, and texts for times and
// ordinals. Both time formats go through one split into hours, minutes and seconds, and differ
// only in how they print it.
constexpr std::string_view kPurchasedKey = "Has_Purchased_Something";
constexpr int kSixty = 60;

struct Countdown {
  int hours = 0, minutes = 0, seconds = 0;

  explicit Countdown(float total) {
    const double time = total > 0 ? total : 0;
    // Hours are not wrapped at a day: 3725 seconds split into 1, 2 and 5, and 93900 into 26 hours
    // and 5 minutes.
    hours = FloorToInt(time / (kSixty * kSixty));
    minutes = FloorToInt(std::fmod(time / kSixty, kSixty));
    seconds = ToInt(std::round(std::fmod(time, kSixty)));
  }
};

}  // namespace

void Global::Initialise() {
  // The results are dropped, as the calls are made only for the loading.
  globalIcons();
  weightHandler();
}

const GlobalIcons& Global::globalIcons() { return Assets::Load<GlobalIcons>(globalIconsPath); }

const WeightHandler& Global::weightHandler() { return Assets::Load<WeightHandler>(weightHandlerPath); }

bool Global::HasPurchasedAnything() { return ExtendedPlayerPrefs::GetInt(kPurchasedKey) == 1; }

void Global::SetHasPurchasedAnything(bool purchased) { ExtendedPlayerPrefs::SetInt(kPurchasedKey, purchased); }

std::string Global::TimeFormattedString(float seconds) {
  const Countdown time(seconds);
  return fmt::format("{:02}:{:02}:{:02}", time.hours, time.minutes, time.seconds);
}

std::string Global::LargeTimeFormattedString(float seconds) {
  const Countdown time(seconds);
  // From 24 hours on, days replace the seconds: 26 hours and 5 minutes print as "1d 02h 05m".
  if (time.hours < dayInHours) return fmt::format("{:02}h {:02}m {:02}s", time.hours, time.minutes, time.seconds);
  return fmt::format("{}d {:02}h {:02}m", time.hours / dayInHours, time.hours % dayInHours, time.minutes);
}

std::string Global::GetCounterSuffix(int number) { return std::string(GetOrdinalSuffix(std::max(number, 0))); }

int Global::GetMeshUpgradeLevel(int rank) {
  // Counts the stages reached, so rank 1 gives 1, rank 4 gives 1 + 3 = 4, and ranks from 5 up stay
  // at 5.
  return 1 + static_cast<int>(std::ranges::count_if(meshUpgradeStages, [rank](int stage) { return stage <= rank; }));
}

}  // namespace game
