// Lets armies of every toy fight armies of every other at one rank, and prints how each fared.
#include <CLI/CLI.hpp>

#include "arena/arena.h"
#include "arena/scratch_game.h"
#include "game/battle/catalogue/animals_container.h"
#include "game/battle/flow/battle_manager.h"
#include "game/core/master_manager.h"

namespace {

using namespace game;

constexpr int kTilesPerArmy = 8;
constexpr double kLongestBattle = 120;

struct Record {
  int wins = 0, battles = 0;
  // The winner's share of its starting health, summed; a loss counts the other way.
  double margin = 0;
};

// Behind a front row of plain brawlers, so that shooters and supporters get to do their jobs.
void Deploy(arena::Arena& arena, const AnimalUnit& unit, bool isPlayer, int rank) {
  const float back = isPlayer ? -1 : 1;
  for (const float x : {-1.f, 0.f, 1.f}) arena.Add({Animals::Boar, {x, 0, 1.5f * back}, rank}, isPlayer);
  const Vec2 size(unit.size);
  const int columns = 4 / unit.size.x;
  for (int i = 0; i < kTilesPerArmy / (unit.size.x * unit.size.y); ++i) {
    const Vec2 cell = (Vec2(i % columns, i / columns) + 0.5f) * size;
    arena.Add({unit.animalEnum, {cell.x - 2, 0, (2 + cell.y) * back}, rank}, isPlayer);
  }
}

// From -1 to 1, for the player's side.
double Margin() {
  const BattleManager& battle = MasterManager::BattleManager();
  const auto share = [&](bool side) {
    return BattleManager::GetTotalHealth(battle.Side(side)) / battle.StartingHealth(side);
  };
  return share(true) - share(false);
}

}  // namespace

int main(int argc, char** argv) {
  int rank = 3;
  CLI::App app("Fights every pair of toys, on eight tiles a side.");
  app.add_option("--rank", rank, "The rank of both armies")->check(CLI::Range(1, 10));
  CLI11_PARSE(app, argc, argv);

  arena::ScratchGame game;
  const auto& units = MasterManager::AnimalsContainer().AllAnimals();
  std::vector<Record> records(units.size());
  int stalls = 0;
  for (std::size_t a = 0; a < units.size(); ++a) {
    for (std::size_t b = a + 1; b < units.size(); ++b) {
      const auto [friends, enemies] = (a + b) % 2 == 0 ? std::pair(a, b) : std::pair(b, a);
      Deploy(game.arena, units[friends], true, rank);
      Deploy(game.arena, units[enemies], false, rank);
      game.arena.Start();
      if (!game.arena.RunToEnd(kLongestBattle)) {
        ++stalls;
        fmt::print("No end: {} against {}\n", units[friends].prefab.name, units[enemies].prefab.name);
      }
      for (const auto& [index, margin] : {std::pair(friends, Margin()), std::pair(enemies, -Margin())}) {
        records[index].wins += margin > 0;
        records[index].margin += margin;
        ++records[index].battles;
      }
      game.arena.Clear();
    }
  }
  for (std::size_t i = 0; i < units.size(); ++i) {
    const Record& record = records[i];
    fmt::print("{:<20} {:<10} won {:>2} of {}, margin {:+.2f}\n", units[i].prefab.name, EnumName(units[i].rarity),
               record.wins, record.battles, record.margin / record.battles);
  }
  return stalls > 0 || Log::FaultCount() > 0;
}
