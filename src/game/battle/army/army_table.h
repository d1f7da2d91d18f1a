// Owned units by kind.
#pragma once

#include <algorithm>
#include <vector>

#include "game/battle/army/unit_container.h"

namespace game {

// Keeps its kinds in the order in which they were added: the saved text, its repair and merge-all all follow it.
// A kind that is listed is unlocked, even with no units.
class ArmyTable {
 public:
  struct Kind {
    int unitID = 0;
    std::vector<UnitContainer> units;

    bool operator==(const Kind&) const = default;
  };

  // Null for a kind that is not listed. Adding a kind invalidates the result.
  const std::vector<UnitContainer>* Find(int unitID) const {
    const auto kind = std::ranges::find(kinds_, unitID, &Kind::unitID);
    return kind == kinds_.end() ? nullptr : &kind->units;
  }
  std::vector<UnitContainer>* Find(int unitID) {
    const auto kind = std::ranges::find(kinds_, unitID, &Kind::unitID);
    return kind == kinds_.end() ? nullptr : &kind->units;
  }
  bool Contains(int unitID) const { return Find(unitID) != nullptr; }
  // Lists the kind if it is new.
  std::vector<UnitContainer>& operator[](int unitID) {
    if (auto* units = Find(unitID)) return *units;
    return kinds_.emplace_back(Kind{unitID, {}}).units;
  }

  void Remove(int unitID) {
    std::erase_if(kinds_, [unitID](const Kind& kind) { return kind.unitID == unitID; });
  }

  // Keeps the first `count` units, kind by kind in order; every kind stays listed.
  void KeepFirstUnits(int count) {
    for (Kind& kind : kinds_) {
      const int kept = std::clamp(count, 0, static_cast<int>(kind.units.size()));
      kind.units.resize(kept);
      count -= kept;
    }
  }

  int UnitCount() const {
    int count = 0;
    for (const Kind& kind : kinds_) count += static_cast<int>(kind.units.size());
    return count;
  }

  bool empty() const { return kinds_.empty(); }
  std::size_t size() const { return kinds_.size(); }
  auto begin() { return kinds_.begin(); }
  auto end() { return kinds_.end(); }
  auto begin() const { return kinds_.begin(); }
  auto end() const { return kinds_.end(); }
  bool operator==(const ArmyTable&) const = default;

 private:
  std::vector<Kind> kinds_;
};

}  // namespace game
