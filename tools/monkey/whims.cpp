// Chooses what a careless player does next.
#include "monkey/whims.h"

#include <fmt/format.h>

#include <algorithm>
#include <array>
#include <optional>
#include <span>

#include "engine/base/random_draws.h"
#include "engine/scene/input.h"

namespace monkey {
namespace {

using engine::Generator;
using engine::Vec2i;

std::string Target(Vec2i point) { return fmt::format("{},{}", point.x, point.y); }

std::string Anywhere(Generator& random) {
  const Vec2i size = engine::Screen::Size();
  const int x = random.Range(0, size.x);
  return Target({x, random.Range(0, size.y)});
}

// By position, so that the tap comes at once instead of waiting for the buttons to unlock.
std::string AnyButton(const playtest::View& view, Generator& random) {
  return view.buttons.empty() ? Anywhere(random) : Target(Pick(view.buttons, random).at);
}

// The first button, in the order of the jobs, that does one of them.
std::optional<std::string> ButtonFor(const playtest::View& view, std::span<const char* const> jobs) {
  for (const char* job : jobs) {
    const auto found =
        std::ranges::find_if(view.buttons, [job](const auto& button) { return button.name.ends_with(job); });
    if (found != view.buttons.end()) return Target(found->at);
  }
  return std::nullopt;
}

// Chance alone would spend most of its time in the store and hardly ever fight.
std::string ButtonTowardsBattle(const playtest::View& view, Generator& random) {
  static constexpr std::array kJobs{"/Start", "/Next", "/Battle", "/Close", "/Home"};
  return ButtonFor(view, kJobs).value_or(AnyButton(view, random));
}

// What changes progress: a card bought, a merge, a chest, a claim, and the way to the next fight.
std::string ButtonThatProgresses(const playtest::View& view, Generator& random) {
  std::array kJobs{"/BuyCard", "/MergeAll", "/Open", "/Claim", "/Barracks", "/Start", "/Next", "/Close"};
  std::rotate(kJobs.begin(), kJobs.begin() + random.Range(0, static_cast<int>(kJobs.size())), kJobs.end());
  return ButtonFor(view, kJobs).value_or(ButtonTowardsBattle(view, random));
}

// What pays: a pack or gems in the store and the sheet's Buy, or a spin of the prize wheel and the ad before it.
std::string ButtonThatPays(const playtest::View& view, Generator& random, Seeking seeking) {
  std::array kPurchases{"/Buy", "/SuperCardPack", "/CardPack", "/BuyGems", "/Store", "/Close"};
  std::array kSpins{"/SpinFree", "/SpinAd", "/Done", "/SpinWheel", "/Home", "/Close"};
  const std::span<const char*> jobs = seeking == Seeking::Spins ? std::span<const char*>(kSpins) : kPurchases;
  // Mostly the first that shows, so that it gets there, but now and then another way.
  if (random.Range(0, 4) == 0) std::rotate(jobs.begin(), jobs.begin() + random.Range(0, std::ssize(jobs)), jobs.end());
  return ButtonFor(view, jobs).value_or(AnyButton(view, random));
}

std::string AnyThing(const playtest::View& view, Generator& random) {
  const int kind = random.Range(0, 4);
  if (kind < 2 && !view.units.empty()) return Target(Pick(view.units, random).at);
  return kind == 2 ? AnyButton(view, random) : Anywhere(random);
}

}  // namespace

std::vector<std::string> NextWhim(const playtest::View& view, Generator& random, bool eager, Seeking seeking) {
  if (seeking != Seeking::Nothing && !view.fighting && random.Range(0, 5) < 3) {
    return {"tap " + ButtonThatPays(view, random, seeking)};
  }
  // Without this nearly every battle would be given up.
  if (view.fighting && random.Range(0, eager ? 12 : 3) > 0) return {"wait 2"};
  if (eager && random.Range(0, 5) < 3) return {"tap " + ButtonThatProgresses(view, random)};

  int roll = random.Range(0, 100);
  const auto chance = [&roll](int percent) { return (roll -= percent) < 0; };
  if (chance(10)) return {"tap " + ButtonTowardsBattle(view, random)};
  if (chance(38)) return {"tap " + AnyButton(view, random)};
  if (chance(8)) return std::vector(2, "tap " + AnyButton(view, random));
  if (chance(6)) return {"tap " + AnyThing(view, random)};
  if (chance(18)) {
    const std::string from = AnyThing(view, random);
    return {fmt::format("drag {} {}", from, AnyThing(view, random))};
  }
  if (chance(6)) return {"back"};
  if (chance(9)) return {fmt::format("wait {}", Pick(std::array{0.05, 0.2, 1.0, 3.0}, random))};
  if (chance(1)) return {fmt::format("wheel {}", random.Range(-5, 6))};
  if (chance(1)) return {"focus off", "focus on"};
  const std::string jump =
      fmt::format("clock {}", Pick(std::array{60, 3600, 30000, 90000, 700000, -60, -7200, -200000}, random));
  if (chance(1)) return {"minimise", jump, "restore"};
  return {jump};
}

}  // namespace monkey
