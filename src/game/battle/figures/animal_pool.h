// Ready-made unit groups, so that starting a battle builds none. A copy is free exactly when its object is inactive.
#pragma once

#include <deque>
#include <map>
#include <span>

#include "game/prelude.h"

namespace game {

class AnimalPrefabContainer;

class AnimalPool : public Component {
 public:
  static inline Ref<AnimalPool> instance;
  static AnimalPool& Instance();

  // At least 1.
  int increaseByAtCapacity = 2;
  // The most copies of one kind that are prepared for the coming levels' enemies.
  int poolMaximum = 6;

  void Initialise();

  // The copy comes back switched off: the caller resets it and switches it on.
  Ref<AnimalPrefabContainer> GetAnimalFromPool(int id);
  Ref<AnimalPrefabContainer> GetBossFromPool(int id);
  // Makes one more regular copy unless a free one exists.
  bool TryAddToAnimalPool(int id);
  void AddToAnimalPool(std::span<const int> ids);
  // Gives every copy back.
  void DisableAll();

  // These two only queue the surplus copies; TriggerCull destroys them, one a frame.
  void UpdateForNewContainer();
  void CullExtraPooledAnimals();
  void TriggerCull();

  void OnCreate() override;

 private:
  using Copies = std::vector<Ref<AnimalPrefabContainer>>;
  // By unit id.
  using Lists = std::map<int, Copies>;

  std::map<int, int> Needs(bool boss) const;
  void Resize(Lists& lists, bool boss);
  void AddCopies(Copies& copies, int id, bool boss, int count);
  void QueueSurplus(Copies& copies, int limit);
  Ref<AnimalPrefabContainer> Take(Copies& copies, int id, bool boss);
  Routine Cull();

  Lists pool_, bossPool_;
  std::deque<Ref<SceneObject>> deletionQueue_;
  RoutineHandle cullingRoutine_;
};

}  // namespace game
