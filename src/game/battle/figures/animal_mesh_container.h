// A figure's visual at one mesh level: its model, animator, crown and shadow.
#pragma once

#include <optional>

#include "engine/render/material.h"
#include "game/prelude.h"

namespace game {

class AnimationEventRelay;

struct Pose {
  Vec3 position;
  // Euler angles.
  Vec3 rotation;
};
void Read(const Data& data, Pose& pose);

// Keeps a shadow on the ground below a figure whose body is in the air.
class AnimalShadow : public Component {
 public:
  void UpdatePostition(Vec3 position, bool updateY);
};

class AnimalMeshContainer : public Component {
 public:
  float previewSizeMultiplier = 1;
  Ref<SceneObject> animContainer, shadowContainer;
  Ref<SceneObject> crown;
  // Shown on enemies only, and at the highest rank only. Either may be missing.
  Ref<SceneObject> eyes, galaxyPFX;
  Ref<AnimalShadow> shadow;
  Ref<Animator> animalAnimator;
  Ref<AnimationEventRelay> animationEventRelay;

  // What the figure wears unless its rank has a material.
  Material baseMaterial;
  // The renderers that get the figure's material, the body first, and those that never do.
  std::vector<Ref<ModelRenderer>> materialTargets, baseIgnoreRenderers, ignoreRenderers;
  std::vector<std::string> ignoreRendererTerms{"shadow", "fx"};

  Pose lyingPose;
  // One for each figure of a group.
  std::vector<Pose> previewPoses;
  // Of the body at rest, in the visual's own space.
  Bounds bounds;

  float PreviewSizeMultiplier() const { return previewSizeMultiplier; }
  float BoundsRadius() const { return std::max(bounds.extents.x, bounds.extents.z); }
  float BoundsHeight() const { return bounds.extents.y; }

  void Init(bool isPlayer, int rank);
  // Finds the material targets anew among the renderers below.
  void CacheRenderers();
  void SaveBounds();
  void ToggleStanding(bool standing);
  void ToggleAnimator(bool active);
  void SetVisible(bool visible);
  void SetShadowVisible(bool visible) { shadowContainer->SetActive(visible); }
  // An index past the poses takes the last.
  std::optional<Pose> GetPreviewPose(int swarmIndex) const;
};

}  // namespace game
