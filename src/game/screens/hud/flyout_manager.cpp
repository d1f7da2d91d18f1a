// The two rings of flyouts.
#include "game/screens/hud/flyout_manager.h"

#include "game/battle/catalogue/animals_container.h"
#include "game/battle/figures/animal_prefab_container.h"
#include "game/core/master_manager.h"
#include "game/screens/hud/flyouts.h"

namespace game {
namespace {

// Hands out flyouts from two fixed rings and keeps the visible ones over their targets. Initialise
// fills the rings and must run before the first flyout is asked for. A Show call takes the next
// slot, remembers its target and starts the flyout there; UpdateFlyoutPositions later projects
// each target onto the canvas again.
Vec2 Over(const Ref<SceneObject>& target) { return UI_RectTransformAccessor::CanvasPlacement(target->Position()); }

}  // namespace

// Only missing slots are created, so a second call reuses the flyouts already there.
template <class Flyout>
void FlyoutManager::Pool<Flyout>::Fill(const Template& source, int size, SceneObject& parent) {
  while (std::ssize(slots) < size) slots.push_back({Instantiate(source, parent).template Get<Flyout>(), {}});
  index = 0;
  Hide();
}

template <class Flyout>
Flyout& FlyoutManager::Pool<Flyout>::ShowNext(const Ref<SceneObject>& target) {
  // With 16 slots, index 15 wraps to 0 and the oldest flyout is taken over. An empty ring would
  // mean a modulo by zero, so the pool size must be at least 1.
  index = (index + 1) % slots.size();
  slots[index].target = target;
  slots[index].flyout->Owner().SetActive(true);
  return *slots[index].flyout;
}

template <class Flyout>
void FlyoutManager::Pool<Flyout>::Follow() {
  for (const Slot& slot : slots) {
    // Hidden flyouts keep their old target, hence the check for activity as well.
    if (slot.target && slot.flyout->Owner().ActiveSelf()) slot.flyout->UpdatePosition(Over(slot.target));
  }
}

template <class Flyout>
void FlyoutManager::Pool<Flyout>::Hide() {
  for (const Slot& slot : slots) slot.flyout->Owner().SetActive(false);
}

void FlyoutManager::OnCreate() {
  if (instance) return Owner().Destroy();
  instance = this;
}

void FlyoutManager::Initialise() {
  currencyFlyouts_.Fill(currencyFlyoutPrefab, currencyFlyoutPoolSize, *flyoutParent);
  starsFlyouts_.Fill(mergeStarsPrefab, mergeStarsPoolSize, *flyoutParent);
}

void FlyoutManager::ShowCurrencyFlyout(const Ref<SceneObject>& target, Currency type, int amount) {
  currencyFlyouts_.ShowNext(target).Initialise(Over(target), type, amount);
}

void FlyoutManager::ShowStarsFlyout(const Ref<SceneObject>& target, int rank, int id, const AnimalUnit& unit) {
  // The order of rank and id changes here; both are ints, so the compiler would not notice a
  // mix-up.
  starsFlyouts_.ShowNext(target).UpdateInfo(Over(target), id, rank, unit);
}

void FlyoutManager::ShowStarsFlyout(const AnimalPrefabContainer& group) {
  if (const AnimalUnit* unit = MasterManager::AnimalsContainer().FindAnimal(group.ID())) {
    ShowStarsFlyout(group.StarsPopupTransform(), group.Rank(), group.ID(), *unit);
  }
}

void FlyoutManager::UpdateFlyoutPositions() {
  currencyFlyouts_.Follow();
  starsFlyouts_.Follow();
}

void FlyoutManager::DisableAllFlyouts() {
  currencyFlyouts_.Hide();
  starsFlyouts_.Hide();
}

}  // namespace game
