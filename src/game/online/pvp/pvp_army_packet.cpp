// A defending army as it is published.
#include "game/online/pvp/pvp_army_packet.h"

#include <nlohmann/json.hpp>
#include <set>

#include "engine/base/data.h"
#include "game/battle/catalogue/animals_container.h"
#include "game/core/global.h"
#include "game/core/master_manager.h"
#include "game/progression/levels/level.h"

namespace game {
namespace {

using nlohmann::ordered_json;

// A full grid takes about 4,500 characters.
constexpr std::size_t kLongestText = 32'000;

// The braces make an object, {"x":3,"y":1} for the pair (3, 1), because each inner list starts
// with a string. ReadPair looks for the same two keys.
ordered_json PairToJson(Vec2i pair) { return {{"x", pair.x}, {"y", pair.y}}; }

Vec2i ReadPair(const Data& data) { return {data.Get<int>("x"), data.Get<int>("y")}; }

// The upper bound is exclusive: in a size of (5, 4) the last cell is (4, 3).
bool Within(Vec2i cell, Vec2i size) { return cell.x >= 0 && cell.y >= 0 && cell.x < size.x && cell.y < size.y; }

}  // namespace

std::string PvpArmyPacket::ToJson() const {
  // Made an array at once, so that an empty formation is written as [] and not as null.
  ordered_json units = ordered_json::array();
  for (const UnitLoccationContainer& unit : formation) {
    // Read asks for these same keys, so a renamed one has to change in both places, and armies
    // already published still carry the old name.
    units.push_back({{"unitID", unit.unitID},
                     {"armyID", unit.armyID},
                     {"unitRank", unit.unitRank},
                     {"anchorTile", PairToJson(unit.anchorTile)},
                     {"pivotTile", PairToJson(unit.pivotTile)},
                     {"isBoss", unit.isBoss}});
  }
  return ordered_json{{"formation", units}, {"gridSize", PairToJson(gridSize)}}.dump();
}

void Read(const Data& data, PvpArmyPacket& packet) {
  // Assigning the whole packet empties the formation first, so reading into a used packet does not
  // append to its old units.
  packet = {{}, ReadPair(data["gridSize"])};
  for (const Data& unit : data["formation"].Items()) {
    // Only armyID and isBoss may be absent; they fall back to 0 and false.
    packet.formation.push_back({unit.Get<int>("unitID"), unit.Get("armyID", 0), unit.Get<int>("unitRank"),
                                ReadPair(unit["anchorTile"]), ReadPair(unit["pivotTile"]), unit.Get("isBoss", false)});
  }
}

std::optional<PvpArmyPacket> PvpArmyPacket::FromJson(std::string_view text, std::string* why) {
  constexpr std::string_view kSource = "the published army";
  std::string reason;
  try {
    // The length is checked before any parsing, so an oversized text costs no more than this
    // comparison. A text of exactly 32,000 characters still passes.
    if (text.size() <= kLongestText) return Data::Parse(text, std::string(kSource)).As<PvpArmyPacket>();
    reason = fmt::format("{}: longer than {} characters", kSource, kLongestText);
  } catch (const AssetError& error) {
    reason = error.what();
  }
  // A caller that wants no reason passes null. On success the string is left untouched.
  if (why) *why = std::move(reason);
  return std::nullopt;
}

bool PvpArmyPacket::IsPlayable() const {
  // The clamp changes any side outside 1 to kLargestGrid, so a grid of (0, 5) becomes (1, 5) and
  // no longer equals itself.
  if (formation.empty() || gridSize != glm::clamp(gridSize, Vec2i(1), kLargestGrid)) return false;
  std::set<std::pair<int, int>> taken;
  for (const UnitLoccationContainer& unit : formation) {
    const AnimalUnit* kind = MasterManager::AnimalsContainer().FindAnimal(unit.unitID);
    // The null test comes first because the lines below read the kind's size. GetArmyRating uses
    // unitRank - 1 as an index, so a rank of 0 must not get through.
    if (!kind || unit.isBoss || unit.unitRank < 1 || unit.unitRank > Global::maxRank) return false;
    // Besides placing the unit, this keeps both tiles small, so that the subtraction below cannot
    // overflow. It also refuses a kind without a positive size, for which the loops would check
    // nothing.
    if (!Within(unit.anchorTile, kind->size) || !Within(unit.pivotTile, gridSize)) return false;
    for (int x = 0; x < kind->size.x; ++x) {
      for (int y = 0; y < kind->size.y; ++y) {
        // The anchor is the unit's own cell that lies on the pivot. A 2 by 1 unit with anchor (1,
        // 0) and pivot (4, 2) covers (3, 2) and (4, 2).
        const Vec2i cell = unit.pivotTile - unit.anchorTile + Vec2i(x, y);
        // emplace reports false for a cell that an earlier unit holds, so overlapping units are
        // refused together with those that stick out of the grid.
        if (!Within(cell, gridSize) || !taken.emplace(cell.x, cell.y).second) return false;
      }
    }
  }
  return true;
}

}  // namespace game
