// Builds a toy's visual.
#include "game/battle/figures/toy_visual.h"

#include "engine/animation/animator.h"
#include "engine/base/data.h"
#include "engine/render/decal.h"
#include "engine/render/model.h"
#include "engine/render/model_renderer.h"
#include "game/battle/effects/animation_event_relay.h"
#include "game/battle/effects/effect_object.h"

namespace game {
namespace {

// Only a toy with all its gear has earned one.
void AddCrown(AnimalMeshContainer& visual, ModelRenderer& body, const VisualSettings& settings) {
  const Bounds bounds = body.LocalBounds();
  // Without a setting the crown sits on top of the body's box: a centre at 0.6 and a half height
  // of 0.5 put it at 1.1.
  visual.crown = body.Owner().AddChild("Crown", settings.crownAt.value_or(kUp * (bounds.center.y + bounds.extents.y)));
  auto& crown = visual.crown->Add<ModelRenderer>("parts/RankCrown");
  // A rig without a head bone carries the crown on its root.
  crown.FollowBone(body, body.GetModel()->FindBone("head") ? "head" : "root");
  visual.baseIgnoreRenderers.emplace_back(crown);
}

void BuildVisual(SceneObject& root, const std::string& model, int meshLevel, const VisualSettings& settings) {
  auto& visual = root.Add<AnimalMeshContainer>();
  // On the root, so that hiding the body does not rewind it.
  visual.animalAnimator = root.Add<Animator>(settings.controller);
  visual.animationEventRelay = root.Add<AnimationEventRelay>();

  visual.animContainer = root.AddChild("Anim");
  // The lift is applied to the body alone, so a flyer's shadow, which hangs on the root, stays on
  // the ground.
  SceneObject& bodyObject = visual.animContainer->AddChild("Body", kUp * settings.lift);
  bodyObject.SetLocalScale(settings.scale);
  auto& body = bodyObject.Add<ModelRenderer>(model, meshLevel);
  body.animator = visual.animalAnimator;
  visual.materialTargets = {body};
  // The bounds are saved before the crown, the effect and the shadow exist, so they describe the
  // bare body. The lying pose below is worked out from them.
  visual.SaveBounds();
  if (meshLevel == kMaxMeshLevel) {
    AddCrown(visual, body, settings);
    visual.galaxyPFX = AddEffectObject(bodyObject, "Galaxy");
  }

  visual.shadowContainer = root.AddChild("Shadow");
  visual.shadowContainer->Add<BlobShadow>(settings.shadowRadius);
  visual.shadow = visual.shadowContainer->Add<AnimalShadow>();

  visual.previewSizeMultiplier = settings.previewSizeMultiplier;
  visual.previewPoses = settings.previewPoses;
  // A flyer lands; any other toy lies on its side.
  visual.lyingPose = settings.lift > 0 ? Pose{-kUp * settings.lift}
                                       : Pose{{visual.bounds.center.y, 0.7f * visual.bounds.extents.x, 0}, {0, 0, 90}};
}

}  // namespace

// A key that is left out keeps the value already in the settings. The controller, the shadow
// radius and the preview poses are not read here.
void Read(const Data& data, VisualSettings& settings) {
  data.Optional("scale", settings.scale);
  data.Optional("lift", settings.lift);
  data.Optional("previewSizeMultiplier", settings.previewSizeMultiplier);
  data.Optional("crownAt", settings.crownAt);
}

Template ToyVisual(const std::string& model, int meshLevel, std::shared_ptr<const VisualSettings> settings) {
  // The template may be built long after this call, so it holds its own copy of the name and a
  // share in the settings, which must not be null.
  return {"Visual", [=](SceneObject& root) { BuildVisual(root, model, meshLevel, *settings); }};
}

}  // namespace game
