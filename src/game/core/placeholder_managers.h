// Managers that hold a place in the main scene for features that live elsewhere or not at all.
#pragma once

#include "game/battle/projectiles/food_pool.h"

namespace game {

class IAPManager : public Component {};

class MenuManager : public Component {};

class FeedingManager : public Component {
 public:
  void Start() override { Log::Info("{}", FoodPool::instance ? FoodPool::instance->Owner().name : "Null"); }
};

}  // namespace game
