// A 3D toy on show, fitted to a box, which the player spins by dragging.
#include "game/screens/collection/toy_turntable.h"

#include "engine/canvas/image.h"
#include "engine/render/camera.h"
#include "engine/render/model_renderer.h"
#include "game/battle/catalogue/animals_container.h"
#include "game/battle/figures/animal.h"
#include "game/battle/figures/animal_mesh_container.h"
#include "game/battle/figures/animal_prefab_container.h"
#include "game/core/global.h"
#include "game/core/master_manager.h"

namespace game {
namespace {

// Far below the floor, out of every other camera's sight.
constexpr Vec3 kStagePosition{0, -1000, 0};
// Shows a model on a stage of its own, where a second camera draws it into a texture that the
// panel displays. BuildToyTurntable makes the stage, camera and picture and must come before Show.
// Show replaces the model, poses it, has FitModel scale and centre it, and moves it to the layer
// the camera draws. Twist adds speed, and Update turns the origin by it and then brakes, so the
// speed outlives a change of model.
constexpr int kPicturePixels = 640;

// Holds a reference to an object of the measured figure, so it must not outlive that figure.
struct Body {
  // Half sizes, before the rank's scale.
  float radius, height;
  // The object in whose space `centre` is given.
  const SceneObject& space;
  Vec3 centre;
  float sizeMultiplier = 1;
};

Body MeasureBody(const Animal& figure) {
  if (const auto& mesh = figure.MeshContainer()) {
    return {mesh->BoundsRadius(), mesh->BoundsHeight(), mesh->Owner(), mesh->bounds.center,
            mesh->PreviewSizeMultiplier()};
  }
  // An older species has only its renderer.
  const ModelRenderer& renderer = *figure.BodyRenderer();
  // The extents are multiplied by the object's scale, but the centre is not: FitModel passes it
  // through ToWorld, which applies the scale itself.
  const Bounds bounds = renderer.LocalBounds();
  const Vec3 extents = bounds.extents * renderer.Owner().LocalScale();
  return {std::max(extents.x, extents.z), extents.y, renderer.Owner(), bounds.center};
}

void SetAnimalTag(SceneObject& model, int layer) {
  // Inactive parts are included, so that one switched on later is drawn by the preview camera too.
  model.Visit(Search::IncludeInactive, [layer](SceneObject& part) { part.layer = layer; });
}

}  // namespace

bool ToyTurntable::Show(int animalID, int rank) {
  // The old model goes first, so a kind without a model leaves the stage empty.
  RemoveModel();
  const auto& catalogue = MasterManager::AnimalsContainer();
  animalBeingShown_ = catalogue.InstantiateAnimal(animalID, previewAnimalOrigin);
  if (!animalBeingShown_) return false;
  animalBeingShown_->Reset(true, rank);
  animalBeingShown_->GoToPreviewPose();

  const float tilt = catalogue.GetAnimalUnit(animalID)->isPreviewTilted ? rotatePreviewAngle : 0;
  // The turn applies first and the tilt second, so the model leans the same way whatever its turn.
  previewAnimalOrigin->SetLocalRotation(AngleAxis(tilt, kRight) * AngleAxis(yRotationOffset + 180, kUp));
  SceneObject& model = animalBeingShown_->Owner();
  model.SetLocalPosition({});
  model.SetLocalRotation(kNoRotation);
  model.SetActive(true);
  FitModel(*animalBeingShown_);
  SetAnimalTag(model, Global::PreviewLayer);
  previewCamera->SetActive(true);
  return true;
}

void ToyTurntable::FitModel(AnimalPrefabContainer& model) const {
  float radius = 0, height = 0;
  for (const auto& figure : model.animals) {
    // Finds how far the figures stand from the model's centre; the size of one body is added to
    // that below.
    const Vec3 offset = figure->Owner().LocalPosition();
    radius = std::max(radius, glm::length(offset));
    height = std::max(height, std::abs(offset.y));
    if (figure->AnimalType() == AnimalTypes::Flying && figure->MeshContainer()) {
      figure->MeshContainer()->SetShadowVisible(false);
    }
  }
  // The first figure's size stands for all of them. Without any figure the scale and position stay
  // as they are.
  const auto first = model.GetAnimalScript();
  if (!first) return;
  const Body body = MeasureBody(*first);
  // The tighter limit wins. In a box of 1 by 1, a lone figure of height 0.8 and radius 0.5 allows
  // 1.25 and 2, so fit is 1.25.
  const float fit = std::min(maxHeight / (height + body.height), maxRadius / (radius + body.radius));
  const float factor = body.sizeMultiplier * fit / first->GetDesignContainerScale();
  model.Owner().SetLocalScale(model.Owner().LocalScale() * factor);
  // In the middle of the box, or a flyer would hover out of the picture.
  const float middle = previewAnimalOrigin->ToLocal(body.space.ToWorld(body.centre)).y;
  // The middle is measured after scaling, with the model still at zero from Show. If it lies at
  // 0.4 and maxHeight is 1, the model rises by 0.6.
  model.Owner().SetLocalPosition(kUp * (maxHeight - middle));
}

void ToyTurntable::RemoveModel() {
  if (!animalBeingShown_) return;
  animalBeingShown_->Owner().SetActive(false);
  // Clears the reference before destroying, so HasModel is false at once.
  std::exchange(animalBeingShown_, nullptr)->Owner().Destroy();
}

void ToyTurntable::Hide() {
  RemoveModel();
  previewCamera->SetActive(false);
}

void ToyTurntable::Twist(float pixels) {
  // A drag of 20 pixels in a frame of 1/60 second adds about 23 degrees a second at the default
  // speed.
  spinVelocity_ =
      std::clamp(spinVelocity_ + pixels * Time::Delta() * inputRotationSpeed, -maxRotationSpeed, maxRotationSpeed);
  curFrictionDelay_ = frictionDelay;
}

void ToyTurntable::Update() {
  if (spinVelocity_ == 0) return;
  const float seconds = Time::Delta();
  // Multiplying on the right turns about the origin's own axis, so a tilted toy spins around its
  // tilted axis.
  previewAnimalOrigin->SetLocalRotation(previewAnimalOrigin->LocalRotation() * AngleAxis(spinVelocity_ * seconds, kUp));
  if (curFrictionDelay_ > 0) {
    curFrictionDelay_ -= seconds;
  } else {
    // Stops exactly at zero, which lets the test at the top skip idle frames.
    spinVelocity_ = MoveTowards(spinVelocity_, 0, inputRotationFriction * seconds);
  }
}

ToyTurntable& BuildToyTurntable(SceneObject& view, float boxSize) {
  auto& turntable = view.Add<ToyTurntable>();
  turntable.maxHeight = turntable.maxRadius = boxSize;

  // A root of its own, so that the panel's animations do not scale it.
  SceneObject& stage = CreateObject("PreviewStage");
  stage.SetPosition(kStagePosition);
  turntable.previewAnimalOrigin = stage.AddChild("Origin");
  // Distances grow with boxSize, so a box of any size fills the same share of the picture.
  SceneObject& eye = stage.AddChild("PreviewCamera", Vec3{0, 2.1f, -6.2f} * boxSize);
  eye.LookAt(kStagePosition + kUp * (0.95f * boxSize));
  eye.SetActive(false);
  turntable.previewCamera = eye;

  auto& camera = eye.Add<Camera>();
  camera.fieldOfView = 26;
  camera.cullingMask = MaskOf(Global::PreviewLayer);
  camera.targetTexture = RenderTexture({kPicturePixels, kPicturePixels});
  auto& picture = view.Add<Image>();
  picture.texture = camera.targetTexture;
  picture.raycastTarget = false;
  return turntable;
}

}  // namespace game
