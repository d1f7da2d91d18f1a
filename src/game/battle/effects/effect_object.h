// Objects that show an effect whenever they are switched on. Any of them may be missing.
#pragma once

#include "game/prelude.h"

namespace game {

// A switched-off child that plays assets/effects/<effect>.json.
SceneObject& AddEffectObject(SceneObject& parent, const std::string& effect);

inline void Show(const Ref<SceneObject>& effect) {
  if (effect) effect->SetActive(true);
}
inline void Hide(const Ref<SceneObject>& effect) {
  if (effect) effect->SetActive(false);
}
inline void Restart(const Ref<SceneObject>& effect) {
  Hide(effect);
  Show(effect);
}

}  // namespace game
