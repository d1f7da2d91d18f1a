// Ready-made food objects.
#pragma once

#include "game/battle/projectiles/growing_pool.h"

namespace game {

// Keeps reusable copies of one template per food type on top of the growing pool. A pool created
// while the shared instance is set destroys its own object instead of replacing it.
NAMED_ENUM(FoodType, Apple, Banana, Meat1, Meat2, Salad)

class FoodPool : public GrowingPool<FoodType> {
 public:
  static inline Ref<FoodPool> instance;

  FoodPool() : GrowingPool("Food") {}

  // Both give an inactive copy.
  Ref<SceneObject> GetFoodFromPool(FoodType type) { return Take(type); }
  Ref<SceneObject> IncreasePoolSize(FoodType type) { return Grow(type); }

  void OnCreate() override {
    if (instance) {
      Owner().Destroy();
    } else {
      instance = this;
    }
  }
};

}  // namespace game
