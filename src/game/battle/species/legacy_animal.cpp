// The model of a legacy figure.
#include "game/battle/species/legacy_animal.h"

#include "engine/render/decal.h"
#include "engine/render/model_renderer.h"
#include "game/battle/figures/toy_visual.h"

namespace game {

// Builds a legacy figure's objects: a body and a shadow under one root, whose animator drives the
// body's renderer. BuildModel must come before BodyExtents, which measures the renderer set here.
SceneObject& LegacyModel::BuildModel(const Animal& figure) {
  const VisualSettings& settings = *figure.visual;
  SceneObject& root = figure.designContainer->AddChild("Model");

  // The lift and the scale are the body's alone, so the shadow keeps the root's height.
  SceneObject& body = root.AddChild("Body", kUp * settings.lift);
  body.SetLocalScale(settings.scale);
  bodySkinnedRenderer = body.Add<ModelRenderer>(ToyModelName(figure.meshContainerNameBase));
  bodySkinnedRenderer->animator = root.Add<Animator>(settings.controller);
  materialSkinnedTargets = {bodySkinnedRenderer};

  SceneObject& shadow = root.AddChild("Shadow");
  shadow.Add<BlobShadow>(settings.shadowRadius);
  shadow.Add<AnimalShadow>();
  return root;
}

Vec3 LegacyModel::BodyExtents() const { return bodySkinnedRenderer->WorldBounds().extents; }

}  // namespace game
