// A 3D toy on show, fitted to a box, which the player spins by dragging.
#pragma once

#include "game/prelude.h"

namespace game {

class AnimalPrefabContainer;

class ToyTurntable : public Component {
 public:
  // The model hangs from the origin; the camera draws it into the panel.
  Ref<SceneObject> previewAnimalOrigin, previewCamera;

  // Seconds after the last drag before friction acts.
  float frictionDelay = 0.25f;
  // Degrees a second gained for each pixel-second of drag.
  float inputRotationSpeed = 70;
  // Degrees a second lost each second.
  float inputRotationFriction = 700;
  float maxRotationSpeed = 1000;
  // The tilt of kinds that ask for one, and the turn away from facing the camera squarely.
  float rotatePreviewAngle = 30, yRotationOffset = 15;
  // Half the size of the box that a model is scaled to fit.
  float maxHeight = 1, maxRadius = 1;

  // Replaces the model; false when the kind has none. The spin carries on.
  bool Show(int animalID, int rank);
  void RemoveModel();
  // Removes the model and switches the camera off.
  void Hide();
  bool HasModel() const { return static_cast<bool>(animalBeingShown_); }

  void Twist(float pixels);
  float SpinVelocity() const { return spinVelocity_; }

  void Update() override;

 private:
  void FitModel(AnimalPrefabContainer& model) const;

  Ref<AnimalPrefabContainer> animalBeingShown_;
  float spinVelocity_ = 0, curFrictionDelay_ = 0;
};

// Makes `view` the square picture of a turntable, with its own stage and camera.
ToyTurntable& BuildToyTurntable(SceneObject& view, float boxSize);

}  // namespace game
