// Stages battles.
#include "arena/arena.h"

#include "game/battle/catalogue/animals_container.h"
#include "game/battle/figures/animal_pool.h"
#include "game/battle/figures/animal_prefab_container.h"
#include "game/battle/flow/battle_manager.h"
#include "game/battle/grid/fight_area.h"
#include "game/battle/projectiles/projectile_pool.h"
#include "game/core/master_manager.h"
#include "game/progression/areas/area_manager.h"
#include "game/progression/levels/level_manager.h"
#include "game/ui/panels/panel_manager.h"

namespace arena {

using namespace game;

namespace {

constexpr int kLevelIndex = 4;

BattleManager& Battle() { return MasterManager::BattleManager(); }

}  // namespace

// Clear() comes last because it uses the managers and the fight area, which need a loaded game.
Arena::Arena(playtest::Player& player) : player_(player) {
  player_.FinishLoading();
  PanelManager::DisablePanel(PanelID::Splash);
  MasterManager::AreaManager().SwitchArea(MenuAreas::Menu, MenuAreas::GameArea);
  Clear();
}

// The loop after Reset() writes health and damage again for each figure of the unit, on either
// side, so whatever values Reset() leaves there do not last.
Animal& Arena::Add(const Entry& entry, bool isPlayer) {
  const int id = MasterManager::AnimalsContainer().GetIDFromEnum(entry.kind);
  AnimalPool& pool = AnimalPool::Instance();
  AnimalPrefabContainer& unit = *(entry.boss ? pool.GetBossFromPool(id) : pool.GetAnimalFromPool(id));
  unit.Owner().SetActive(true);
  unit.Owner().SetRotation(AngleAxis(isPlayer ? 0 : 180, kUp));
  unit.Reset(isPlayer, entry.rank);
  unit.PlaceAnimalOffGrid(entry.at, isPlayer);
  for (const auto& figure : unit.GetAnimals()) {
    figure->health = figure->maxHealth = figure->GetMaxHealth();
    figure->damage = figure->GetAttack();
  }
  return *unit.GetAnimalScript();
}

// Both rows and the roster's size are divisors, so neither may be zero.
void Arena::AddRoster(int figures, int rows, bool isPlayer) {
  const auto& roster = MasterManager::AnimalsContainer().AllAnimals();
  const int columns = figures / rows, largestSquad = 3;
  for (int slot = 0; figures > 0; ++slot) {
    // The enemy takes the kinds from the other end, so that two small armies still field them all.
    const std::size_t turn = slot % roster.size();
    // In a roster of 10, slot 0 gives the player kind 0 and the enemy kind 9. Once fewer than
    // three figures are left to place, Boars fill the rest, so that no squad of three overshoots
    // the count.
    const Animals kind =
        figures < largestSquad ? Animals::Boar : roster[isPlayer ? turn : roster.size() - 1 - turn].animalEnum;
    // Slots fill a column from front to back, then move one to the right. With 20 figures in 4
    // rows, columns is 5, so slot 5 stands at x = 1 - 2 = -1 and z = 3, or -3 for the player.
    const Vec3 at{slot / rows - (columns - 1) / 2.f, 0, (2 + slot % rows) * (isPlayer ? -1 : 1)};
    Animal& first = Add({kind, at, 1 + slot % 5}, isPlayer);
    // These blow themselves up at their first attack, so they come on top of the count.
    if (kind == Animals::Birds) continue;
    figures -= static_cast<int>(first.PrefabContainer().GetAnimals().size());
  }
}

// Add() sets ordinary health, so units added after this call are not covered.
void Arena::MakeEveryoneTough() {
  for (const bool isPlayer : {true, false}) {
    for (const auto& figure : Battle().Side(isPlayer)) figure->health = figure->maxHealth = 1e8f;
  }
}

void Arena::Start() {
  Battle().StartBattle();
  player_.RunFrames(2);
}

bool Arena::RunUntil(const std::function<bool()>& condition, double seconds) {
  // The condition is asked before the clock, so one that already holds returns true without
  // running a frame, and one that comes true on the last frame still counts.
  for (const double end = Time::UnscaledNow() + seconds; !condition(); player_.RunFrames()) {
    if (Time::UnscaledNow() >= end) return false;
  }
  return true;
}

bool Arena::RunToEnd(double seconds) {
  // An empty side ends this at once, so both armies must be on the field first.
  return RunUntil([] { return Battle().PlayerArmySize() == 0 || Battle().EnemyArmySize() == 0; }, seconds);
}

void Arena::Clear() {
  if (Battle().BattleInProgress()) {
    Battle().GiveUp();
    RunUntil([] { return !Battle().BattleInProgress(); }, 10);
    player_.Wait(0.5);
  }
  for (const PanelID panel : {PanelID::EOR_Win, PanelID::EOR_WinBoss, PanelID::EOR_Lose}) {
    if (PanelManager::IsPanelEnabledCheckAll(panel)) PanelManager::DisablePanel(panel);
  }
  // Used before the level is set up and again afterwards, so that nothing the set-up places stays
  // on the field.
  const auto emptyField = [] {
    Battle().EraseArmies();
    AnimalPool::Instance().DisableAll();
    ProjectilePool::Instance().DisableAll();
  };
  emptyField();
  LevelManager& levels = MasterManager::LevelManager();
  if (levels.CurrentCampaignLevelIndex() != kLevelIndex) levels.SetCurrentLevel(kLevelIndex);
  FightArea::instance->SetUpFightArea();
  emptyField();
}

}  // namespace arena
