// The pools from which every visual effect is shown.
#pragma once

#include <deque>
#include <optional>

#include "game/battle/effects/fx_types.h"

namespace engine {
struct Material;
}

namespace game {

// Lets whoever emits an effect choose its material.
class PFXLink : public Component {
 public:
  Ref<ParticleSystem> particle;

  void SetMaterial(const Material& material);
};

// Keeps an effect at a target's position and rotation without making it the target's child.
class FxTransformFollow : public Component {
 public:
  // Snaps to it at once.
  void SetTarget(const Ref<SceneObject>& target);

  void OnEnable() override { Follow(); }
  void LateUpdate() override { Follow(); }
  void Prefetch() const override;

 private:
  void Follow();

  Ref<SceneObject> followTarget_;
};

struct FXPool {
  FXTypes fXType = FXTypes::None;
  Template effect;
  // Copies built at the start.
  int poolSize = 10;
  PoolBehaviourType behaviourType = PoolBehaviourType::Recycle;
};

class FXMaster : public Component {
 public:
  static inline Ref<FXMaster> instance;

  // With the pools of assets/units/effect_pools.json.
  FXMaster();
  explicit FXMaster(const std::vector<FXPool>& pools);
  // That file's pools, read once a run: the start's check and every effect master share the reading.
  static const std::vector<FXPool>& ShippedPools();

  // Restarts a copy at the point. None for a kind without a pool, or without an effect master.
  static Ref<SceneObject> EmitFX(FXTypes fxType, Vec3 pos, const Ref<SceneObject>& followTarget = {},
                                 std::optional<Quat> rot = {}, const Material* overrideMaterial = nullptr,
                                 bool attachToTransform = false);
  // Both hand a copy of an expanding pool back, and leave switching it off to the caller. Only Free re-parents it.
  static void FreeFXInstance(FXTypes fxType, const Ref<SceneObject>& fxObject);
  static void ToggleFXInstance(FXTypes fxType, const Ref<SceneObject>& fxObject);
  // Switches every copy off. Those that are lent out stay lent.
  static void DisableAll();
  static PoolBehaviourType GetPoolBehaviourType(FXTypes fxType);

  void OnCreate() override;

 private:
  struct Pool : FXPool {
    std::size_t currentIndex = 0;
    std::vector<Ref<SceneObject>> objects;
    std::deque<Ref<SceneObject>> availableObjects;
  };

  static Pool* FindPool(FXTypes fxType);
  SceneObject& AddCopy(Pool& pool);
  Ref<SceneObject> NextInRing(Pool& pool);
  Ref<SceneObject> TakeFree(Pool& pool);

  EnumArray<FXTypes, std::optional<Pool>> pools_;
};

// Marks the object that holds a scene's figure effects.
class GlobalAnimalFX : public Component {};

}  // namespace game
