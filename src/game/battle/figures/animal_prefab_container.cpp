// A unit: its set-up and placement, its sheen, and a boss's milestones.
#include "game/battle/figures/animal_prefab_container.h"

#include "engine/physics/collider.h"
#include "game/art/sound_names.h"
#include "game/battle/army/army_manager.h"
#include "game/battle/catalogue/animals_container.h"
#include "game/battle/figures/animal.h"
#include "game/battle/flow/battle_manager.h"
#include "game/battle/grid/grid_element.h"
#include "game/core/master_manager.h"
#include "game/core/saved_anim_curve.h"
#include "game/core/variables.h"
#include "game/online/remote/ab_testing_manager.h"
#include "game/progression/rewards/rewards_manager.h"
#include "game/progression/wallet/inventory_manager.h"
#include "game/screens/hud/ui_hud.h"
#include "game/ui/ui_manager.h"

namespace game {
namespace {

// Carries a unit from fresh copy to battlefield. Initialise stores the size and figure offsets
// that later placements start from; Reset then sets side, rank and army, and a placement method
// records the position and may enter the figures in the battle. OnEnable picks up a boss drop or
// sheen that was asked for while the object was off. For a boss, UpdateBossHealth turns lost
// health into milestones, each paying a share of the reward and, except for the last, queueing a
// shrink step.
const Ref<UI_HUD>& Hud() { return MasterManager::UIManager().uiHud; }

}  // namespace

SoundName UpgradeSound(int rank) {
  constexpr std::array<SoundName, 3> kSoundsFromRank2{"UI_UpgradeLvl2", "UI_UpgradeLvl3", "UI_UpgradeLvl4"};
  return rank >= 2 && rank <= 4 ? kSoundsFromRank2[rank - 2] : "UI_UpgradeLvl5";
}

Ref<Animal> AnimalPrefabContainer::GetAnimalScript() const { return animals.empty() ? nullptr : animals.front(); }

void AnimalPrefabContainer::Initialise(int id, bool boss) {
  id_ = id;
  isBoss = boss;
  filledTiles.assign(size.x * size.y, {});
  if (boss) {
    const float multiplier = MasterManager::AnimalsContainer().GetAnimalUnit(id)->bossSizeMultiplier;
    // The multiplier applies to the current scale, so a second call would enlarge the boss again.
    // startingSize_ is read after it and therefore holds the enlarged size that Reset restores.
    Owner().SetLocalScale(Owner().LocalScale() * multiplier);
  }
  startingOffsets_.clear();
  for (const auto& figure : animals) {
    // Index i belongs to animals[i]; ChangePosition relies on both lists having the same order and
    // length.
    startingOffsets_.push_back(Owner().ToLocal(figure->Position()));
    figure->InitialiseAnimal(id, *this);
  }
  startingSize_ = Owner().LocalScale();
}

void AnimalPrefabContainer::Reset(bool isPlayer, int rank, int armyID, bool isMenuAnimal) {
  // At least 1, because rank - 1 serves as an index below and in PayMilestone.
  rank_ = std::max(rank, 1);
  armyID_ = armyID;
  isPlayer_ = isPlayer;
  if (unitLoccationContainer) {
    unitLoccationContainer->armyID = armyID_;
    unitLoccationContainer->unitRank = rank_;
  }

  // With the six default entries, rank 3 reads index 2 (1.1), while rank 9 is held at 6 and reads
  // index 5 (2).
  const float scale = animalScalesFloat.at(std::min<std::size_t>(rank_, animalScalesFloat.size()) - 1);
  for (const auto& figure : animals) {
    figure->Owner().SetActive(true);
    figure->ResetAnimal(isPlayer, isMenuAnimal);
    figure->designContainer->SetLocalScale(scale);
    figure->UpdateMaterial();
  }
  gridCollider->SetEnabled(true);
  if (!isBoss) return;

  bossRewardsDropped_ = queuedSizeDrops_ = 0;
  if (Hud()) Hud()->ResetMilestones();
  // A shrink still running would go on writing the scale after the line below restores it.
  shrinkRoutine_.Stop();
  Owner().SetLocalScale(startingSize_);
  dropPending_ = true;
  if (IsRunning()) StartBossDrop();
}

void AnimalPrefabContainer::OnEnable() {
  if (dropPending_) StartBossDrop();
  if (sheening_) StartSheening();
}

void AnimalPrefabContainer::StartBossDrop() {
  dropPending_ = false;
  const BattleManager& battle = MasterManager::BattleManager();
  for (const auto& figure : animals) {
    figure->StartBossDrop(battle.BossDropHeight(), battle.BossDropSpeed(), battle.BossDropCurve());
  }
}

void AnimalPrefabContainer::Upgrade(int newRank, bool playSound) {
  if (playSound) Audio::Play(UpgradeSound(newRank));
  Reset(isPlayer_, newRank, armyID_, false);
}

// The offsets turn with the unit, so that an enemy squad stands in the same order as a friendly one.
void AnimalPrefabContainer::ChangePosition(Vec3 position) {
  // The unit moves first, since ToWorld below turns the offsets into positions around its new
  // place.
  Owner().SetPosition(position);
  for (std::size_t i = 0; i < animals.size(); ++i) {
    if (animals[i]) {
      animals[i]->ChangePosition(Owner().ToWorld(startingOffsets_.at(i)));
    } else {
      Log::Info("[AnimalprefabContainer] Attemping to change position on animal that is null");
    }
  }
}

// Takes the fields as they stand, so the anchor and pivot must be set before the call.
void AnimalPrefabContainer::Record() { unitLoccationContainer = {id_, armyID_, rank_, anchorTile, pivotTile, isBoss}; }

void AnimalPrefabContainer::JoinBattle() { MasterManager::BattleManager().AddToCurrentAnimals(animals, isPlayer_); }

void AnimalPrefabContainer::PlaceAnimal(std::vector<Ref<GridElement>> tiles, Vec2i anchor, Vec2i pivot,
                                        bool addToFormation, bool playerGrid) {
  anchorTile = anchor;
  pivotTile = pivot;
  filledTiles = std::move(tiles);
  isPlayer_ = playerGrid;
  Record();
  // An enemy stops here: this method does not enter its figures in the battle.
  if (!isPlayer_) return;

  ArmyManager& army = MasterManager::ArmyManager();
  army.ModifyAvailable(id_, armyID_, true);
  if (!addToFormation) return;
  army.AddToFormation(*unitLoccationContainer);
  ShowPlacePFX();
  JoinBattle();
}

void AnimalPrefabContainer::PlaceAnimalOffGrid(Vec3 position, bool isPlayer) {
  isPlayer_ = isPlayer;
  ChangePosition(position);
  Record();
  JoinBattle();
}

void AnimalPrefabContainer::RemoveFromGrid(bool selfDestruct) {
  // A pooled copy still lists the tiles of its last placement, where another unit may stand by now.
  for (const auto& tile : filledTiles) {
    if (tile && tile->currentAnimal == this) tile->currentAnimal = nullptr;
  }
  LeaveField();
  if (selfDestruct) Owner().SetActive(false);
}

void AnimalPrefabContainer::LeaveField() const {
  // Counterpart of the ModifyAvailable call in PlaceAnimal. Enemies and units with army id -1 are
  // passed over.
  if (isPlayer_ && armyID_ >= 0) MasterManager::ArmyManager().ModifyAvailable(id_, armyID_, false);
}

void AnimalPrefabContainer::Disable() {
  LeaveField();
  Owner().SetActive(false);
}

void AnimalPrefabContainer::CheckToDisable() {
  // With no figures, all_of is true and the unit is disabled at once.
  if (std::ranges::all_of(animals, [](const auto& figure) { return figure->Dead(); })) Disable();
}

void AnimalPrefabContainer::DisableGridCollider() { gridCollider->SetEnabled(false); }

void AnimalPrefabContainer::ShowPlacePFX() {
  for (const auto& figure : animals) figure->PlayPlacePFX();
}

void AnimalPrefabContainer::ShowMergePFX() {
  for (const auto& figure : animals) figure->PlayMergePFX();
}

void AnimalPrefabContainer::GoToPreviewPose() {
  for (int i = 0; i < std::ssize(animals); ++i) animals[i]->GoToPreviewPose(i);
}

void AnimalPrefabContainer::StartSheening() {
  // The flag outlasts a switched-off object, so OnEnable can start the sheen; the handle check
  // keeps a second routine from running beside the first.
  sheening_ = true;
  if (IsRunning() && !sheenRoutine_) sheenRoutine_ = StartRoutine(Sheen());
}

Routine AnimalPrefabContainer::Sheen() {
  for (float time = 0; !sheenCurve->IsTimePastEnd(time); time += Time::Delta()) {
    for (const auto& figure : animals) figure->UpdateSheen(sheenCurve->Evaluate(time));
    co_await WaitOneFrame();
  }
  StopSheening();
}

void AnimalPrefabContainer::StopSheening() {
  sheening_ = false;
  sheenRoutine_.Stop();
  for (const auto& figure : animals) figure->UpdateSheen(0);
}

void AnimalPrefabContainer::PickupAnimal() {
  if (sheening_) StopSheening();
}

void AnimalPrefabContainer::UpdateBossHealth() {
  int sum = 0;
  for (const auto& figure : animals) sum = SaturatingAdd(sum, std::max(figure->CurrentHP(), 0));
  const int total = SaturatingMultiply(static_cast<int>(animals.size()), animals.front()->CurrentMaxHP());
  const int sections = ToInt(MasterManager::RewardsManager().BossRewardSections);
  // Counts the sections fully lost: with 5 sections, a total of 1000 and 450 left, 550 * 5 / 1000
  // = 2.75 gives 2. Zero health makes all of them due without the division. Milestones already
  // paid stay paid if health rises again.
  const int due = sum == 0 ? sections : FloorToInt(static_cast<double>(total - sum) * sections / total);
  while (bossRewardsDropped_ < due) PayMilestone(sections);
  if (Hud()) Hud()->UpdateBossHealth(static_cast<float>(sum), static_cast<float>(total));
}

void AnimalPrefabContainer::PayMilestone(int sections) {
  if (Hud()) Hud()->PlayMilestoneAnimation(bossRewardsDropped_);
  ++bossRewardsDropped_;

  const int whole = ToInt(Variables::GetFloat(Variables::coinRewardMultiplier, rank_ - 1) *
                          animals.front()->stats.baseCurrencyReward * animals.size());
  InventoryManager& wallet = MasterManager::InventoryManager();
  int coins = whole / sections;
  if (bossRewardsDropped_ < sections) {
    ++queuedSizeDrops_;
    if (!shrinkRoutine_) shrinkRoutine_ = StartRoutine(Shrink());
  } else {
    // The last milestone also pays what the integer division left over: 100 coins in 3 sections
    // are 33, 33 and 34.
    coins += whole % sections;
    wallet.AddToRewardsThisRound(MasterManager::RewardsManager().GemRewardForBoss, Currency::Gems, true);
  }
  wallet.AddToRewardsThisRound(ToInt(ABTestingManager::BattleCoinRewardMultiplier() * coins), Currency::Coins, true);
}

// One step for each queued milestone, one after the other.
Routine AnimalPrefabContainer::Shrink() {
  const BattleManager& battle = MasterManager::BattleManager();
  const float time = battle.BossSizeDecreaseTime();
  // The count drops only after a step has finished, so a milestone reached during a step adds
  // another round to this loop.
  for (; queuedSizeDrops_ > 0; --queuedSizeDrops_) {
    // Each step works on the size the last one left: with a decrease of 0.1, scale 2 goes to 1.8
    // and then to 1.62.
    const float start = Owner().LocalScale().x, final = start * (1 - battle.BossSizeDecreasePercentage());
    animals.front()->PlayDeathPFX();
    animals.front()->PlayCoinPFX();
    for (float t = 0; t < time; t += Time::Delta()) {
      SetScaleInPlace(Lerp(final, start, battle.BossSizeDecreaseCurve().Evaluate(t / time)));
      co_await WaitOneFrame();
    }
    SetScaleInPlace(final);
  }
}

// The figures have walked away from the unit's origin, and scaling alone would drag them back towards it.
void AnimalPrefabContainer::SetScaleInPlace(float scale) {
  // Read before the scale changes. From 2 to 1.6 the ratio is 1.25, so a local position of 4
  // becomes 5 and stays 8 units from the origin.
  const float change = Owner().LocalScale().x / scale;
  Owner().SetLocalScale(scale);
  for (const auto& figure : animals) figure->Owner().SetLocalPosition(figure->Owner().LocalPosition() * change);
}

}  // namespace game
