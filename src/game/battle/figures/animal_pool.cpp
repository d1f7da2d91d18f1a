// The pool of unit groups.
#include "game/battle/figures/animal_pool.h"

#include "game/battle/army/army_manager.h"
#include "game/battle/catalogue/animals_container.h"
#include "game/battle/figures/animal_prefab_container.h"
#include "game/core/global.h"
#include "game/core/master_manager.h"
#include "game/progression/levels/level_manager.h"

namespace game {
namespace {

// Keeps regular and boss copies in separate lists by unit id and hands out a switched-off one on
// request, growing a list that has none left. Resizing and culling move surplus copies into a
// shared deletion queue, which TriggerCull's routine empties. Nothing marks a copy as handed out,
// so a caller has to switch it on before asking for the same id again, or it gets the same copy
// twice.
bool IsFree(const Ref<AnimalPrefabContainer>& copy) { return copy && !copy->Owner().ActiveSelf(); }

}  // namespace

AnimalPool& AnimalPool::Instance() {
  if (!instance) {
    instance = Global::FindObjectOfType<AnimalPool>();
    instance->Initialise();
  }
  return *instance;
}

void AnimalPool::OnCreate() {
  if (instance && instance != this) {
    Owner().Destroy();
  } else {
    instance = this;
  }
}

void AnimalPool::Initialise() {
  for (const int id : MasterManager::AnimalsContainer().GetAnimalIDs()) {
    // Naming the key creates an empty list. Resize walks existing keys only, so an id without one
    // would get no copies.
    pool_[id];
    bossPool_[id];
  }
  UpdateForNewContainer();
}

std::map<int, int> AnimalPool::Needs(bool boss) const {
  const AnimalsNeeded levels = MasterManager::LevelManager().GetAnimalsNeededForContainer();
  // Only regular units count the formation, and that part is not capped. With poolMaximum 6, a
  // formation of 3 and a level entry of 9 give 3 + 6 = 9.
  auto needs = boss ? std::map<int, int>{} : MasterManager::ArmyManager().GetAnimalsNeededInFormation();
  for (const auto& [enemy, count] : levels) {
    if (enemy.second == boss) needs[enemy.first] += std::clamp(count, 0, poolMaximum);
  }
  return needs;
}

void AnimalPool::UpdateForNewContainer() {
  Resize(pool_, false);
  Resize(bossPool_, true);
}

void AnimalPool::Resize(Lists& lists, bool boss) {
  auto needs = Needs(boss);
  for (auto& [id, copies] : lists) {
    // Trimming comes first, so that the size read below is the trimmed one. An id that nobody
    // needs reads as 0 and loses all its copies; 2 copies with a need of 5 get three more.
    QueueSurplus(copies, needs[id]);
    AddCopies(copies, id, boss, needs[id] - static_cast<int>(copies.size()));
  }
}

void AnimalPool::AddCopies(Copies& copies, int id, bool boss, int count) {
  for (int i = 0; i < count; ++i) {
    const Template source = MasterManager::AnimalsContainer().GetAnimalPrefab(id);
    if (!source) return;
    SceneObject& copy = Instantiate(source, Owner());
    copies.emplace_back(copy.Get<AnimalPrefabContainer>())->Initialise(id, boss);
    copy.SetActive(false);
  }
}

void AnimalPool::QueueSurplus(Copies& copies, int limit) {
  if (std::ssize(copies) <= limit) return;
  // The front of the list goes, whether in use or not: with 8 copies and a limit of 6, the first
  // two are queued.
  const auto firstKept = copies.end() - limit;
  for (auto copy = copies.begin(); copy != firstKept; ++copy) {
    if (*copy) deletionQueue_.emplace_back((*copy)->Owner());
  }
  copies.erase(copies.begin(), firstKept);
}

Ref<AnimalPrefabContainer> AnimalPool::Take(Copies& copies, int id, bool boss) {
  if (const auto free = std::ranges::find_if(copies, IsFree); free != copies.end()) return *free;
  Log::Info("{} pool {} has reached capacity, increasing size by {}", boss ? "Boss" : "Animal", id,
            increaseByAtCapacity);
  // New copies are appended, so the old size is the index of the first one. Without a prefab none
  // is added, hence the check at the end.
  const std::size_t firstNew = copies.size();
  AddCopies(copies, id, boss, increaseByAtCapacity);
  return firstNew < copies.size() ? copies[firstNew] : nullptr;
}

Ref<AnimalPrefabContainer> AnimalPool::GetAnimalFromPool(int id) {
  if (!pool_.contains(id)) {
    Log::Info("Animal pool doesn't contain {}", id);
    // For an id that the catalogue knows, this creates the missing list, so the check below can
    // succeed.
    TryAddToAnimalPool(id);
  }
  if (pool_.contains(id)) return Take(pool_[id], id, false);
  Log::Error("Can't get animal from pool, make sure it exists {}", id);
  return {};
}

Ref<AnimalPrefabContainer> AnimalPool::GetBossFromPool(int id) {
  if (bossPool_.contains(id)) return Take(bossPool_[id], id, true);
  Log::Error("Boss pool doesn't contain {}", id);
  return {};
}

bool AnimalPool::TryAddToAnimalPool(int id) {
  if (!MasterManager::AnimalsContainer().GetAnimalUnit(id)) return false;
  if (!pool_.contains(id)) Log::Error("No pool initialized for animal {0}", id);
  if (std::ranges::any_of(pool_[id], IsFree)) return false;
  AddCopies(pool_[id], id, false, 1);
  return true;
}

void AnimalPool::AddToAnimalPool(std::span<const int> ids) {
  for (const int id : ids) TryAddToAnimalPool(id);
}

// Copies that wait for their destruction have left the lists, but may still be standing on the field.
void AnimalPool::DisableAll() {
  for (const Lists* lists : {&pool_, &bossPool_}) {
    for (const auto& [id, copies] : *lists) {
      for (const auto& copy : copies) {
        if (copy) copy->Owner().SetActive(false);
      }
    }
  }
  for (const auto& surplus : deletionQueue_) {
    if (surplus) surplus->SetActive(false);
  }
}

void AnimalPool::CullExtraPooledAnimals() {
  auto formation = MasterManager::ArmyManager().GetAnimalsNeededInFormation();
  // Regular lists only. The formation comes on top of poolMaximum: 6 plus 3 in formation keeps up
  // to 9.
  for (auto& [id, copies] : pool_) QueueSurplus(copies, poolMaximum + formation[id]);
}

void AnimalPool::TriggerCull() {
  // One routine is enough, because its loop also takes copies that are queued while it runs.
  if (!cullingRoutine_ && !deletionQueue_.empty()) cullingRoutine_ = StartRoutine(Cull());
}

Routine AnimalPool::Cull() {
  Log::Info("Culling {0} animals from animal pool.", deletionQueue_.size());
  while (!deletionQueue_.empty()) {
    if (deletionQueue_.front()) deletionQueue_.front()->Destroy();
    deletionQueue_.pop_front();
    co_await WaitOneFrame();
  }
}

}  // namespace game
