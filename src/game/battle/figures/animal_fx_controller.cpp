// A figure's pooled effects.
#include "game/battle/figures/animal_fx_controller.h"

#include "engine/base/data.h"
#include "game/battle/effects/effect_object.h"
#include "game/battle/effects/fx_master.h"
#include "game/battle/figures/animal_mesh_container.h"

namespace game {

void Read(const Data& data, PFXContainer& container) {
  data.Optional("pivot", container.pivot);
  data.Optional("pfx", container.pfx);
  data.Optional("attachToTransform", container.attachToTransform);
  data.Optional("useScaling", container.useScaling);
}

// Only kinds whose pool expands leave a copy in localInstances_. Once there, a copy is restarted
// or hidden in place, and no further one is emitted for that slot until FreeLocalInstances empties
// it.
void AnimalFXController::ToggleFX(AnimalPFX slot, bool on) {
  const PFXContainer& container = pfxContainers[slot];
  // A dead figure has handed its copies back, and would never free one that it took now.
  if (container.pfx == FXTypes::None || (on && !Owner().ActiveSelf())) return;
  if (Ref<SceneObject>& kept = localInstances_[slot]; kept || !on) {
    on ? Restart(kept) : Hide(kept);
    return;
  }
  const auto& pivot = pivots[container.pivot];
  // With no parent given, the effect starts at the pivot but is not attached to it.
  const auto effect = FXMaster::EmitFX(container.pfx, pivot->Position(), container.attachToTransform ? pivot : nullptr);
  if (!effect) return;
  if (container.useScaling) effect->SetLocalScale(pfxScale);
  // Copies of other kinds are not remembered, so switching on again emits anew and switching off
  // cannot reach them.
  if (FXMaster::GetPoolBehaviourType(container.pfx) == PoolBehaviourType::Expand) localInstances_[slot] = effect;
}

void AnimalFXController::ToggleModifierFX(ModifiableAnimalStats stat, bool on, bool buff) {
  ToggleFX(buff ? buffModifiers[stat] : debuffModifiers[stat], on);
}

void AnimalFXController::ResetFX() {
  for (const auto& effect : localInstances_.values) Hide(effect);
}

void AnimalFXController::FreeLocalInstances() {
  for (const AnimalPFX slot : EnumValues<AnimalPFX>()) {
    // The slot is emptied as its copy is handed back, so a second call cannot free the same copy
    // twice, and a later ToggleFX asks the pool for a new one.
    if (const auto effect = std::exchange(localInstances_[slot], {})) FXMaster::FreeFXInstance(GetFXType(slot), effect);
  }
}

void AnimalFXController::SetPositions() {
  const auto visual = Owner().GetInChildren<AnimalMeshContainer>();
  if (!visual || !visual->galaxyPFX) return;
  // Position and scale must be read before the effect is destroyed below.
  pivots[PfxPivots::Material]->SetPosition(visual->galaxyPFX->Position());
  pfxScale = visual->galaxyPFX->LocalScale().x;
  visual->galaxyPFX->Destroy();
}

}  // namespace game
