// Plays a figure's pooled effects by slot, and keeps the copies of those that it switches off again.
#pragma once

#include "game/battle/effects/fx_types.h"
#include "game/battle/figures/figure_enums.h"

namespace game {

struct PFXContainer {
  PfxPivots pivot = PfxPivots::Base;
  // None leaves the slot without an effect.
  FXTypes pfx = FXTypes::None;
  bool attachToTransform = true;
  bool useScaling = false;
};
void Read(const Data& data, PFXContainer& container);

class AnimalFXController : public Component {
 public:
  EnumArray<ModifiableAnimalStats, AnimalPFX> buffModifiers, debuffModifiers;
  EnumArray<PfxPivots, Ref<SceneObject>> pivots;
  EnumArray<AnimalPFX, PFXContainer> pfxContainers;
  float pfxScale = 1;

  // Switching on restarts the effect. Switching off does nothing to a recycled kind, which plays out by itself.
  void ToggleFX(AnimalPFX slot, bool on);
  void ToggleModifierFX(ModifiableAnimalStats stat, bool on, bool buff);
  FXTypes GetFXType(AnimalPFX slot) const { return pfxContainers[slot].pfx; }
  void ResetFX();
  void FreeLocalInstances();
  // Moves the material pivot onto the visual's galaxy effect and takes over that effect's scale.
  void SetPositions();

 private:
  EnumArray<AnimalPFX, Ref<SceneObject>> localInstances_;
};

}  // namespace game
