// A staged battle for each kind that shows its perk at work, whichever class the catalogue gives the kind.
#pragma once

#include <span>

#include "support/battle_test.h"

namespace game {

// The toy and an ally against two enemies side by side and, far behind them, a weak flyer. Nobody can kill anybody.
struct Scene {
  Animal &toy, &ally, &near, &other, &flyer;
  // What the nearest enemy lost in this frame, in multiples of the toy's damage.
  float blow = 0;
  // Whether a whole blow came within half a second of the one before.
  bool struckTwice = false;
  int shotsInFlight = 0;
};

struct Perk {
  Animals kind;
  std::string_view sound;
  bool (*tookEffect)(const Scene&);
  // Runs two seconds into the battle.
  void (*provoke)(Scene&) = nullptr;
};

inline void PrintTo(const Perk& perk, std::ostream* out) { *out << EnumName(perk.kind); }

std::span<const Perk> EveryPerk();

int ShotsInFlight();
inline bool IsHurt(const Animal& figure) { return figure.health < figure.maxHealth; }
inline bool IsAloft(const Animal& figure) { return figure.designContainer->Position().y > 0.3f; }

class PerkTrialTest : public test::BattleTest {
 protected:
  // The perk takes effect, also on a copy reused after a battle given up in mid-perk, and the kind's battles end on
  // either side and as a boss.
  void RunTrials(const Perk& perk);

 private:
  bool PerkTakesEffect(const Perk& perk);
  bool BattleEnds(const arena::Entry& friends, const arena::Entry& enemies);

  // The toy of the last staged battle.
  Ref<Animal> toy_;
};

}  // namespace game
