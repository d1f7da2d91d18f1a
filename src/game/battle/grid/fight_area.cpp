// Setting a level up: sizing and spacing the grids, and putting both armies on them.
#include "game/battle/grid/fight_area.h"

#include "game/art/sound_names.h"
#include "game/battle/army/army_manager.h"
#include "game/battle/camera/battlefield_camera.h"
#include "game/battle/figures/animal_pool.h"
#include "game/battle/figures/animal_prefab_container.h"
#include "game/battle/flow/battle_manager.h"
#include "game/battle/grid/grid_manager.h"
#include "game/core/global.h"
#include "game/core/master_manager.h"
#include "game/progression/areas/area_manager.h"
#include "game/progression/levels/level_manager.h"

namespace game {
namespace {

// Prepares the arena for a level and fills both grids. The SetUpFightArea overloads choose the
// configuration, then SetUp stores a copy of the level, sizes the grids, spaces them and frames
// the camera before it deploys units, whose positions come from the tiles. Deploy has the grid
// place each record and enters the figures that fit in the BattleManager's lists. The player's
// units come from the ArmyManager's formation and then its queue of new animals, the enemy's from
// the level.
float CentreToFront(const GridManager& grid) {
  return std::abs(grid.Owner().Position().z - grid.GetFrontMostTilePosition().z);
}

void Prepare(GridManager& grid, Vec2i size) {
  // StartFight switches both grids off, so each set-up has to switch them on again.
  grid.Owner().SetActive(true);
  // Tiles are rebuilt only for a new size. Otherwise the old ones stay, along with the units they
  // still refer to, which are cleared below.
  if (grid.GridSize() != size) grid.GenerateGrid(size, Global::gridSpacing);
  // The end of a round frees only the tiles of its survivors.
  grid.ForgetAnimals();
}

// Returns the records that were skipped because they do not fit the grid.
Formation Deploy(GridManager& grid, const Formation& records) {
  // One entry comes back for each record, in the same order, so the index pairs them. An empty
  // entry can also mean an unknown unit or a rank out of range.
  const auto groups = grid.PlaceFormationOnGrid(records);
  Formation skipped;
  for (std::size_t i = 0; i < records.size(); ++i) {
    if (groups[i]) {
      MasterManager::BattleManager().AddToCurrentAnimals(groups[i]->GetAnimals(), grid.isPlayers);
    } else {
      skipped.push_back(records[i]);
    }
  }
  return skipped;
}

// The army, not the saved record, says what each unit is.
Formation OwnedFormation() {
  const ArmyManager& army = MasterManager::ArmyManager();
  Formation formation;
  for (const UnitLoccationContainer& record : army.CurrentFormation()) {
    // A record whose army id is no longer owned is dropped. If the record says rank 2 but the army
    // says 3, rank 3 is deployed on the saved tiles.
    if (const auto owned = army.TryGetAnimalIDAndUnit(record.armyID)) {
      formation.push_back({owned->unitID, record.armyID, owned->unit.unitRank, record.anchorTile, record.pivotTile});
    }
  }
  return formation;
}

}  // namespace

Ref<FightArea> FightArea::Instance() {
  if (!instance) Log::Info("FightArea attempting to being instantiated here");
  return instance;
}

void FightArea::OnCreate() {
  // The first fight area stays the instance; a later one destroys itself before it touches the
  // grids.
  if (instance) return Owner().Destroy();
  instance = this;
  // Inactive grids must be found too, or their references would stay empty.
  for (const auto& grid : Owner().GetAllInChildren<GridManager>(Search::IncludeInactive)) {
    (grid->isPlayers ? playerGrid : enemyGrid) = grid;
    grid->InitialiseGrid();
  }
}

bool FightArea::IsChallengeLevel() const {
  // Before the first set-up there is no level, and the answer is false.
  return currentLevel_ && currentLevel_->challengeLevel != ChallengeLevel::None;
}

bool FightArea::IsSetup() const {
  return currentConfig == FightAreaConfiguration::AttackingArmySetup ||
         currentConfig == FightAreaConfiguration::DefendingArmySetup;
}

std::string FightArea::LevelNameForAnalytics() const {
  // Needs a level to be set up, since both parts of the name are read from it.
  return fmt::format("{}{}", IsChallengeLevel() ? EnumName(currentLevel_->challengeLevel) : "level",
                     currentLevel_->levelIndex);
}

void FightArea::SetUpFightArea() {
  currentConfig = FightAreaConfiguration::Campaign;
  currentChallengesInfo = nullptr;
  SetUp(MasterManager::LevelManager().GetCurrentCampaignLevel());
  // Has to follow SetUp, which switches the enemy grid on.
  enemyGrid->Owner().SetActive(false);
}

void FightArea::SetUpFightArea(const Level& level, ChallengeInfo* info) {
  // The level alone decides: without a challenge it counts as Pvp, whatever info was passed.
  currentConfig =
      level.challengeLevel != ChallengeLevel::None ? FightAreaConfiguration::Challenge : FightAreaConfiguration::Pvp;
  currentChallengesInfo = info;
  SetUp(level);
}

void FightArea::SetUp(const Level& level) {
  // The old level is held until the end of the function because `level` may refer to it, and it is
  // read again below.
  const auto previous = std::exchange(currentLevel_, std::make_shared<const Level>(level));
  // The player keeps the grid of their campaign progress wherever they fight.
  Prepare(*playerGrid, MasterManager::LevelManager().GetCurrentCampaignLevel().levelGridSize);
  Prepare(*enemyGrid, level.levelGridSize);
  // Both grids need their final size first, as the gap is measured from their front tiles.
  UpdateGridPositions(IsChallengeLevel() ? level.gridDistanceFromPlayer : distanceBetweenGrids);
  const Vec2 size(level.levelGridSize);
  MasterManager::AreaManager().UpdateGroundTextureOffset(size.x, size.y);
  // The arena reaches to the enemy grid, so it can be framed only once that grid has moved.
  BattlefieldCamera::instance->FrameArena(Arena());

  // A record kept after it failed to fit would hold its unit off the field and out of the toy box for good.
  for (const UnitLoccationContainer& record : Deploy(*playerGrid, OwnedFormation())) {
    Log::Error("[FightArea] Formation record of army id {} does not fit the grid at {},{}; it goes to the toy box",
               record.armyID, record.pivotTile.x, record.pivotTile.y);
    // The loop walks the list Deploy returned, so the formation can change meanwhile.
    MasterManager::ArmyManager().RemoveFromFormation(record.armyID);
  }
  // New units come after the formation, so they take only tiles it left free.
  PlaceNewAnimalQueueOnGrid();
  Deploy(*enemyGrid, level.levelUnits);
}

Bounds FightArea::Arena() const {
  const Vec2 player(playerGrid->GridSize()), enemy(enemyGrid->GridSize());
  const Vec3 centre = playerGrid->Owner().Position();
  // Each tile counts as one unit. A 5 by 4 player grid at z 0 and a 7 by 6 enemy grid at z 9 give
  // near -2 and far 12: centre 5, half depth 7, half width 3.5.
  const float near = centre.z - player.y / 2, far = enemyGrid->Owner().Position().z + enemy.y / 2;
  return {{centre.x, 0, (near + far) / 2}, {std::max(player.x, enemy.x) / 2, 0, (far - near) / 2}};
}

float FightArea::PlayerFrontZ() const { return playerGrid->Owner().Position().z + CentreToFront(*playerGrid); }

void FightArea::UpdateGridPositions(float distance) {
  Vec3 position = enemyGrid->Owner().Position();
  // With 4 player rows around z 0, 6 enemy rows, spacing 1 and distance 3, the enemy centre goes
  // to 1.5 + 2.5 + 3 = 7. Only z changes.
  position.z = PlayerFrontZ() + CentreToFront(*enemyGrid) + distance;
  enemyGrid->Owner().SetPosition(position);
}

Vec3 FightArea::GetBossPosition() const {
  Vec3 position = playerGrid->Owner().Position();
  // Measured from the player's front row, so the gap between the grids does not move the boss.
  position.z = PlayerFrontZ() + bossDistanceFromPlayerGrid;
  return position;
}

void FightArea::PlaceNewAnimalQueueOnGrid() {
  ArmyManager& army = MasterManager::ArmyManager();
  const std::vector<int> queue = army.GetNewAnimalQueue();
  // Returns before the sound, so an ordinary set-up with nothing new stays silent.
  if (queue.empty()) return;
  for (const int armyID : queue) {
    const auto owned = army.TryGetAnimalIDAndUnit(armyID);
    // An unknown id is logged and skipped, and a unit already on the field is passed over, so it
    // is not placed twice.
    if (!owned) {
      Log::Error("Attempted to add animal that doesn't exist from new animal queue, id is {}", armyID);
    } else if (!owned->unit.onField) {
      Log::Info("Adding armyID {} from new animal queue", armyID);
      PlaceAnimalOnPlayerGrid(owned->unitID, owned->unit.unitRank, armyID);
    }
  }
  Audio::Play("UI_PlaceAnimal");
  army.ClearNewAnimalQueue();
}

bool FightArea::PlaceAnimalOnPlayerGrid(int unitID, int rank, int armyID, bool showSheen) {
  const auto group = AnimalPool::Instance().GetAnimalFromPool(unitID);
  group->Owner().SetActive(true);
  group->Reset(true, rank, armyID);
  const bool placed = playerGrid->PlaceAnimalInGap(*group);
  // A group that found no gap is switched off again and does not stand about unplaced.
  group->Owner().SetActive(placed);
  if (placed && showSheen) group->StartSheening();
  return placed;
}

void FightArea::PlaceAnimalOnPlayerGrid(AnimalPrefabContainer& group, Vec2i anchor, Vec2i pivot) {
  // Anchor and pivot must already be known to fit; the grid does not check them on this path.
  playerGrid->PlaceAnimal(group, anchor, pivot);
}

void FightArea::ClearPlayerGrid() { playerGrid->RemoveAllButOneAnimalsFromGrid(); }

void FightArea::PreviewMerges(int unitID, int armyID, int rank) { playerGrid->HighlightMerges(unitID, armyID, rank); }

void FightArea::StopPreviewingMerges() { playerGrid->RemoveMergeHighlights(); }

bool FightArea::AnimalCanMerge(int unitID, int rank) const { return playerGrid->AnimalHasMerges(unitID, rank); }

void FightArea::StartFight() {
  playerGrid->Owner().SetActive(false);
  enemyGrid->Owner().SetActive(false);
}

}  // namespace game
