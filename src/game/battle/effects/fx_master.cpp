// The effect pools.
#include "game/battle/effects/fx_master.h"

#include "engine/base/assets.h"
#include "engine/base/sequences.h"
#include "engine/render/particle_system.h"

namespace game {
namespace {

// Reads one pool description per effect kind, builds the copies when the master is created, and
// lends them out through static calls that go by way of the single instance. EmitFX finds the
// kind's pool, takes a copy in the manner of its behaviour, then places, parents and restarts it.
// Copies of an expanding pool come back through FreeFXInstance or ToggleFXInstance, while a
// recycling pool simply takes its copies again when the ring comes round.
std::vector<FXPool> ReadPools(const Data& data) {
  std::vector<FXPool> pools;
  for (const FXTypes kind : EnumValues<FXTypes>()) {
    if (kind == FXTypes::None) continue;
    const std::string name(EnumName(kind));
    // Holds its own copy of the name, for the template is built from long after this loop has
    // ended.
    const auto build = [name](SceneObject& object) {
      object.Add<PFXLink>().particle = object.Add<ParticleSystem>(name);
    };
    const Data entry = data[name];
    pools.push_back({kind, {name, build}, entry.Get<int>("poolSize"), entry.Get<PoolBehaviourType>("behaviourType")});
    entry.Check(pools.back().poolSize > 0, "\"poolSize\" must be above 0");
  }
  return pools;
}

}  // namespace

void PFXLink::SetMaterial(const Material& material) { particle->material = material; }

void FxTransformFollow::SetTarget(const Ref<SceneObject>& target) {
  followTarget_ = target;
  // Most effects follow nothing, and need not be in the late update at all.
  SetEnabled(static_cast<bool>(target));
  Follow();
}

void FxTransformFollow::Prefetch() const {
  Owner().Prefetch();
  if (followTarget_) followTarget_->Prefetch();
}

void FxTransformFollow::Follow() {
  if (!followTarget_) return;
  Owner().SetPosition(followTarget_->Position());
  Owner().SetRotation(followTarget_->Rotation());
}

FXMaster::FXMaster() : FXMaster(ShippedPools()) {}

const std::vector<FXPool>& FXMaster::ShippedPools() {
  constexpr std::string_view kPath = "units/effect_pools.json";
  return Assets::Keep<std::vector<FXPool>>(kPath, [kPath] { return Assets::ReadInto(kPath, ReadPools); });
}

FXMaster::FXMaster(const std::vector<FXPool>& pools) {
  for (const FXPool& pool : pools) {
    if (pools_[pool.fXType]) throw AssetError(fmt::format("There are two effect pools for {}", EnumName(pool.fXType)));
    pools_[pool.fXType] = Pool{pool};
  }
}

void FXMaster::OnCreate() {
  if (instance) {
    Log::Error("Singleton instance already exists!");
    // A second master builds no copies, and the static calls go on using the first.
    return;
  }
  instance = this;
  for (auto& pool : pools_.values) {
    for (int i = 0; pool && i < pool->poolSize; ++i) pool->availableObjects.emplace_back(AddCopy(*pool));
  }
}

FXMaster::Pool* FXMaster::FindPool(FXTypes fxType) {
  return instance && instance->pools_[fxType] ? &*instance->pools_[fxType] : nullptr;
}

SceneObject& FXMaster::AddCopy(Pool& pool) {
  SceneObject& copy = Instantiate(pool.effect, Owner());
  copy.SetActive(false);
  copy.Add<FxTransformFollow>();
  pool.objects.emplace_back(copy);
  return copy;
}

Ref<SceneObject> FXMaster::NextInRing(Pool& pool) {
  if (pool.objects.empty()) return {};
  // Steps before it picks: a ring of 10 hands out copies 1 to 9 and then 0.
  pool.currentIndex = (pool.currentIndex + 1) % pool.objects.size();
  if (const auto& copy = pool.objects[pool.currentIndex]) return copy;
  // A copy attached to a target can be destroyed along with it. The dead reference goes and a new
  // copy joins at the end, so the ring keeps its size.
  pool.objects.erase(pool.objects.begin() + static_cast<std::ptrdiff_t>(pool.currentIndex));
  return AddCopy(pool);
}

Ref<SceneObject> FXMaster::TakeFree(Pool& pool) {
  // Destroyed copies are dropped on the way. With none left the pool grows by one.
  while (!pool.availableObjects.empty()) {
    const auto copy = pool.availableObjects.front();
    pool.availableObjects.pop_front();
    if (copy) return copy;
  }
  return AddCopy(pool);
}

Ref<SceneObject> FXMaster::EmitFX(FXTypes fxType, Vec3 pos, const Ref<SceneObject>& followTarget,
                                  std::optional<Quat> rot, const Material* overrideMaterial, bool attachToTransform) {
  Pool* pool = FindPool(fxType);
  if (!pool) return {};
  const bool recycles = pool->behaviourType == PoolBehaviourType::Recycle;
  const auto copy = recycles ? instance->NextInRing(*pool) : instance->TakeFree(*pool);
  if (!copy) return {};

  // Off first, so that switching it on below restarts a copy that is still playing.
  copy->SetActive(false);
  copy->SetPosition(pos);
  if (rot) copy->SetRotation(*rot);
  const bool attaches = attachToTransform && followTarget;
  copy->SetParent(attaches ? followTarget : instance->Owner());
  // Following overrides the position and rotation given above, for SetTarget snaps to the target
  // at once. An attached copy follows nothing, as it moves with its parent.
  copy->Get<FxTransformFollow>()->SetTarget(attaches ? nullptr : followTarget);
  if (const auto link = overrideMaterial ? copy->Get<PFXLink>() : nullptr) link->SetMaterial(*overrideMaterial);
  copy->SetActive(true);
  return copy;
}

void FXMaster::FreeFXInstance(FXTypes fxType, const Ref<SceneObject>& fxObject) {
  // Back under the master, so that the copy no longer moves with its target or dies with it.
  if (FindPool(fxType) && fxObject) fxObject->SetParent(instance->Owner());
  ToggleFXInstance(fxType, fxObject);
}

void FXMaster::ToggleFXInstance(FXTypes fxType, const Ref<SceneObject>& fxObject) {
  Pool* pool = FindPool(fxType);
  // An object that this pool did not make is ignored, so a wrong kind cannot mix the effects of
  // two pools.
  if (pool && fxObject && ArrayContains(pool->objects, fxObject)) {
    pool->availableObjects.push_back(fxObject);
  }
}

void FXMaster::DisableAll() {
  for (const auto& pool : instance->pools_.values) {
    if (!pool) continue;
    for (const auto& copy : pool->objects) {
      if (copy) copy->SetActive(false);
    }
  }
}

PoolBehaviourType FXMaster::GetPoolBehaviourType(FXTypes fxType) {
  const Pool* pool = FindPool(fxType);
  return pool ? pool->behaviourType : PoolBehaviourType::Recycle;
}

}  // namespace game
