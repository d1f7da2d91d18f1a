// Builds effect objects.
#include "game/battle/effects/effect_object.h"

#include "engine/render/particle_system.h"

namespace game {

// Switches the child off before adding the particle system, so that nothing plays until a caller
// shows it.
SceneObject& AddEffectObject(SceneObject& parent, const std::string& effect) {
  SceneObject& object = parent.AddChild(effect);
  object.SetActive(false);
  object.Add<ParticleSystem>(effect);
  return object;
}

}  // namespace game
