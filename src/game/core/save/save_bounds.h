// How many units an army and records a formation keep, beyond which the repair takes them for damage.
#pragma once

#include <algorithm>
#include <cstddef>
#include <limits>

#include "game/battle/catalogue/animal_unit.h"
#include "game/core/global.h"
#include "game/progression/levels/level.h"
#include "platform/store_cap.h"

namespace game::save_bounds {

constexpr std::size_t Digits(long long number) {
  std::size_t digits = number < 0 ? 2 : 1;
  for (number = number < 0 ? -number : number; number >= 10; number /= 10) ++digits;
  return digits;
}

// "kind:id:rank_" as the repair leaves it: a kind of the catalogue, any id that is not negative, a rank in range.
inline constexpr std::size_t kLongestArmyRecord =
    Digits(AnimalUnit::kLargestId) + Digits(std::numeric_limits<int>::max()) + Digits(Global::maxRank) + 3;
// "kind:id:rank:x,y:x,y-", whose tiles are on the largest grid.
inline constexpr std::size_t kLongestFormationRecord =
    kLongestArmyRecord + 4 * Digits(std::max(kLargestGrid.x, kLargestGrid.y) - 1) + 4;

// Each unit of a formation stands on a tile of its own.
inline constexpr int kMaxFormationRecords = kLargestGrid.x * kLargestGrid.y;
// The rest of a veteran's save is some 2 KiB; the formation at its longest, the kinds unlocked with no units and the
// escapes of the stored text come to less than a tenth of this.
inline constexpr std::size_t kRoomBesideTheArmy = 512 << 10;
static_assert(kMaxFormationRecords * kLongestFormationRecord + (AnimalUnit::kLargestId + 1) * 10 <
              kRoomBesideTheArmy / 10);
// (8 MiB - 512 KiB) / 18 B: 436,906 units, more than any player can gather, and each of them at its longest fits.
inline constexpr int kMaxArmyUnits =
    static_cast<int>((platform::kMaxStoreBytes - kRoomBesideTheArmy) / kLongestArmyRecord);

}  // namespace game::save_bounds
