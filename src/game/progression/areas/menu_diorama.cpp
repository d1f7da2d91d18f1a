// The scene behind the main menu.
#include "game/progression/areas/menu_diorama.h"

#include <ranges>

#include "engine/animation/animator.h"
#include "engine/base/random_draws.h"
#include "game/art/sound_names.h"
#include "game/battle/army/army_manager.h"
#include "game/battle/catalogue/animals_container.h"
#include "game/battle/effects/fx_master.h"
#include "game/battle/figures/animal.h"
#include "game/battle/figures/animal_pool.h"
#include "game/battle/figures/animal_prefab_container.h"
#include "game/core/master_manager.h"
#include "game/progression/areas/menu_toy_container.h"
#include "game/progression/rewards/rewards_manager.h"
#include "game/screens/menu/ui_main_menu_screen.h"
#include "game/ui/panels/panel_manager.h"
#include "game/ui/ui_manager.h"

namespace game {
namespace {

// Shows the army's strongest toys on stands, runs the idle chest and its coins, and keeps two
// sides of a skirmish. Initialise sets up the slots once, and Activate refreshes the toys and
// opens the gate that coin effects, targeting and respawning check. Update moves the coins along
// and matches the chest's animation and sounds to whether the chest is full. OnDisable closes the
// gate again and puts away coins and units, so the next Activate spawns the toys afresh.
constexpr SoundName kChestSounds[] = {"UI_ChestShimmer", "UI_MMChestPulse"};
// Ends the search for a lone melee kind when the army has none.
constexpr int kMostSpawnTries = 200;

bool ChestIsFull() { return MasterManager::RewardsManager().IdleChestAtCapacity(); }

}  // namespace

// The newest diorama takes over as the active one.
void MenuDiorama::OnCreate() { activeInstance = this; }

void MenuDiorama::Initialise() {
  if (initialised_) return;
  // Resizing fills the new slots with null, which is why the code that walks them has to check
  // each one.
  enemies_.resize(enemySpawnCount);
  friendlyAnimals_.resize(playerSpawnCount);
  SpawnToys();
  initialised_ = true;
}

void MenuDiorama::Activate() {
  // A chest or a pack may have changed the army while the menu's area stayed on show.
  if (!isActivated_ || StrongestToys() != shownToys_) SpawnToys();
  // A diorama that is out of sight is never disabled, and the army may change before it is shown.
  isActivated_ = IsRunning();
}

std::vector<MenuDiorama::Toy> MenuDiorama::StrongestToys() const {
  const ArmyManager& army = MasterManager::ArmyManager();
  std::vector<Toy> toys;
  for (const auto& [unitID, units] : army.Army()) {
    for (const UnitContainer& unit : units) toys.push_back({unitID, unit.unitRank});
  }
  // Strongest first. The sort is stable, so toys of equal rank keep the army's order and an
  // unchanged army gives the same list again, which Activate relies on when it compares.
  std::ranges::stable_sort(toys, std::greater{}, &Toy::rank);
  // The cut must come before the sort by size, or strong toys could lose their stand to weaker
  // ones: with three stands, ranks 5, 4, 3 and 2 lose the 2.
  toys.resize(std::min(toys.size(), menuToyContainers.size()));
  std::ranges::stable_sort(toys, {}, [](const Toy& toy) {
    const AnimalUnit* entry = MasterManager::AnimalsContainer().FindAnimal(toy.id);
    // A toy that the catalogue does not know is sorted as a small one.
    return entry ? entry->previewSize : AnimalUnit::PreviewSize::Small;
  });
  return toys;
}

void MenuDiorama::SpawnToys() {
  shownToys_ = StrongestToys();
  for (std::size_t i = 0; i < menuToyContainers.size(); ++i) {
    if (!menuToyContainers[i]) continue;
    // Cleared even when no toy is left for this stand, so that an earlier one does not stay on it.
    menuToyContainers[i]->Clear();
    if (i < shownToys_.size()) menuToyContainers[i]->Init(shownToys_[i].id, shownToys_[i].rank);
  }
}

void MenuDiorama::Update() {
  // Comes before the chest's checks, which may return early, so that coins still run out.
  UpdateCoins();
  if (!chestAnimator || !chestAnimator->IsRunning()) return;
  const std::string_view state = chestAnimator->CurrentState();
  // Acts only from the two resting states, so the flag is left alone while the chest plays a
  // transition.
  if (state == "Idle Closed" && ChestIsFull()) {
    chestAnimator->SetBool("ChestFull", true);
    CheckAudio();
  } else if (state == "Idle Full" && !ChestIsFull()) {
    chestAnimator->SetBool("ChestFull", false);
    DisableAudio();
  }
}

bool MenuDiorama::ShouldPlayDioramaAudio() {
  return PanelManager::IsPanelEnabled(PanelID::MainMenu) && !PanelManager::IsPanelEnabled(PanelID::Settings);
}

void MenuDiorama::CheckAudio() {
  // Also serves as a refresh: a chest that is not full is silenced, and a sound that is already
  // playing is not started twice.
  if (!ChestIsFull()) return DisableAudio();
  if (!ShouldPlayDioramaAudio()) return;
  for (const SoundName sound : kChestSounds) {
    if (!Audio::IsPlaying(sound)) Audio::Play(sound);
  }
}

void MenuDiorama::DisableAudio() {
  for (const SoundName sound : kChestSounds) {
    if (Audio::IsPlaying(sound)) Audio::Stop(sound);
  }
}

void MenuDiorama::ShowCoinFX(Vec3 position) {
  // A full chest can take no more, so no coin flies.
  if (!isActivated_ || ChestIsFull()) return;
  MasterManager::UIManager().mainMenuScreen->ToggleIdleAnimator();
  // Only an effect that was really emitted is stored, since UpdateCoins uses it without a check.
  if (const auto effect = FXMaster::EmitFX(coinFX, position)) coins_.push_back({effect});
}

void MenuDiorama::UpdateCoins() {
  for (Coin& coin : coins_ | std::views::reverse) {
    coin.elapsed += Time::Delta();
    // The flag lets the coin jump to the chest and trigger its animation once, though the
    // condition on time stays true in every later frame.
    if (!coin.collected && coin.elapsed >= coinWaitTime) {
      coin.effect->SetPosition(chestAnimator->Owner().Position());
      chestAnimator->SetTrigger("CoinCollection");
      coin.collected = true;
    }
    if (coin.elapsed >= coinLifeSpan) coin.effect->SetActive(false);
  }
  // Removed in a separate pass, because erasing inside the loop would upset its iterators. Both
  // passes use the same limit, so each coin dropped here has just had its effect hidden.
  std::erase_if(coins_, [this](const Coin& coin) { return coin.elapsed >= coinLifeSpan; });
}

void MenuDiorama::OnEnemyDie() {
  if (!isActivated_) return;
  for (Ref<AnimalPrefabContainer>& enemy : enemies_) {
    // An inactive unit counts as beaten, and a new enemy takes over its slot.
    if (enemy && !enemy->Owner().ActiveSelf()) enemy = SpawnAnimal(false);
  }
}

Ref<AnimalPrefabContainer> MenuDiorama::SpawnAnimal(bool isPlayer) {
  // Draws at random until a unit has exactly one figure and does not fight at range. After the
  // last try the result is null, so callers must allow for that.
  for (int tries = 0; tries < kMostSpawnTries; ++tries) {
    const int id =
        MasterManager::AnimalsContainer().GetMenuAnimal(isPlayer, chanceToSpawnUnlockableAnimal, levelLookAhead);
    const Ref<AnimalPrefabContainer> unit = AnimalPool::Instance().GetAnimalFromPool(id);
    if (!unit || unit->GetAnimals().size() != 1 || unit->GetAnimalScript()->AnimalType() == AnimalTypes::Ranged) {
      continue;
    }

    unit->Reset(isPlayer, 1, -1, true);
    Animal& figure = *unit->GetAnimalScript();
    figure.Activate(true);
    const Vec2 scatter = Random().InsideUnitCircle();
    // Scatters units by up to 1 around their point; the circle's y becomes the scene's z, so the
    // height stays the same.
    figure.ChangePosition((isPlayer ? playerDefensePoint : enemySpawnPoint)->Position() +
                          Vec3{scatter.x, 0, scatter.y});
    unit->Owner().SetActive(true);
    return unit;
  }
  return {};
}

void MenuDiorama::UpdateTargets() {
  if (!isActivated_) return;
  for (const auto& unit : friendlyAnimals_) {
    if (!unit) continue;
    for (const Ref<Animal>& figure : unit->GetAnimals()) figure->ForceCheckForNewTarget();
  }
}

Ref<Animal> MenuDiorama::GetTargetForPlayer() const {
  if (!isActivated_ || !playerDefensePoint) return {};
  if (!initialised_) Log::Info("[MenuDiorama] Attempting to get Target Player when enemies are null");

  Ref<Animal> nearest;
  // Shrinks with each nearer find. With a limit of 5 and enemies at 4, 3 and 3.5, the first is
  // taken, the second replaces it and the third is passed over. One at exactly the limit is not
  // chosen.
  float reach = playerTargetDistance;
  for (std::size_t slot = 0; slot < enemies_.size(); ++slot) {
    if (!enemies_[slot]) {
      Log::Info("[MenuDiorama] Enemies at index {} is null", slot);
      continue;
    }
    const std::string& name = enemies_[slot]->Owner().name;
    const auto& figures = enemies_[slot]->GetAnimals();
    if (figures.empty()) Log::Info("[MenuDiorama] Animal {} enemies are null", name);
    for (std::size_t i = 0; i < figures.size(); ++i) {
      if (!figures[i]) {
        // Distance is taken from the defence point, not from the fighter that asks, so all the
        // player's fighters get the same answer at a given moment.
        Log::Info("[MenuDiorama] Animal {} enemies[{}] is null", name, i);
      } else if (const float distance = glm::distance(figures[i]->Position(), GetDefencePointPosition());
                 distance < reach) {
        reach = distance;
        nearest = figures[i];
      }
    }
  }
  return nearest;
}

Ref<Animal> MenuDiorama::GetTargetForEnemy() const {
  if (!isActivated_ || friendlyAnimals_.empty()) return {};
  const auto unit = Pick(friendlyAnimals_);
  // An empty slot may be drawn, and then there is no target this time.
  if (!unit) return {};
  return Pick(unit->GetAnimals());
}

Vec3 MenuDiorama::GetDefencePointPosition() const {
  return playerDefensePoint ? playerDefensePoint->Position() : Vec3{};
}

std::vector<Ref<AnimalPrefabContainer>> MenuDiorama::SkirmishUnits() const {
  std::vector<Ref<AnimalPrefabContainer>> units = friendlyAnimals_;
  units.insert(units.end(), enemies_.begin(), enemies_.end());
  // Nulls are dropped from this copy, so Resume and OnDisable can use every unit directly while
  // the slots themselves keep their places.
  std::erase(units, nullptr);
  return units;
}

void MenuDiorama::Resume() {
  for (const auto& unit : SkirmishUnits()) {
    if (const Ref<Animal> figure = unit->GetAnimalScript()) {
      figure->Activate(true);
      figure->Owner().SetActive(true);
    }
  }
}

void MenuDiorama::OnDisable() {
  // Closed first, so that nothing set off by the clean-up below can add coins or spawn another
  // enemy.
  isActivated_ = false;
  for (const Coin& coin : coins_ | std::views::reverse) {
    if (coin.effect) coin.effect->SetActive(false);
  }
  coins_.clear();
  for (const auto& unit : SkirmishUnits()) {
    unit->Owner().SetActive(false);
    unit->CheckToDisable();
  }
}

}  // namespace game
