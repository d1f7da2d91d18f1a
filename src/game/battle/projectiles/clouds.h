// Short-lived areas that harm the enemies within them. Each is made for one use and destroys itself.
#pragma once

#include "game/battle/effects/fx_types.h"

namespace game {

class Animal;

// Lasts for its life span or until the battle ends. Place it before initialising it.
class Cloud : public Component {
 public:
  void Update() override;
  void OnDestroy() override;

 protected:
  void Begin(float lifeSpan, float range, FXTypes fx, bool isPlayer);
  // Every frame, for each enemy in range.
  virtual void Affect(Animal& enemy) = 0;

 private:
  float timeLeft_ = 0, range_ = 0;
  // Its creator's side.
  bool isPlayer_ = false;
  Ref<SceneObject> effect_;
};

// Poisons each enemy once.
class PoisonCloud : public Cloud {
 public:
  static Template Prefab();
  void Initialise(float poisonDuration, float lifeSpan, float range, FXTypes fx, bool isPlayer);

 private:
  void Affect(Animal& enemy) override;

  float poisonDuration_ = 0;
  std::vector<Ref<Animal>> targets_;
};

// Drains health all the time.
class ToxicCloud : public Cloud {
 public:
  static Template Prefab();
  void Initialise(float dps, float lifeSpan, float range, FXTypes fx, bool isPlayer);

 private:
  void Affect(Animal& enemy) override;

  float dps_ = 0;
};

}  // namespace game
