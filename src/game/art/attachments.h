// Components that tie their object, or a line, to other objects.
#pragma once

#include "game/prelude.h"

namespace game {

// Holds an object part of the way from its parent's pose to another's.
class VT_ParentConstraint : public Component {
 public:
  bool isEnabled = true;
  // 0 is at `parent` and 1 at `targetParent`.
  float weight = 0;
  Ref<SceneObject> targetParent;
  // What is moved, by default this object, and where from, by default its parent.
  Ref<SceneObject> t, parent;

  void UpdateConstraint();
  void Update() override { UpdateConstraint(); }
};

// Moves its object below another on creation.
class ChildToTransform : public Component {
 public:
  // Otherwise it lands on the new parent's origin.
  bool maintainOffset = false;
  Ref<SceneObject> targetParent;

  void OnCreate() override;
};

// Runs a line through the active objects below a container.
class StraightLine : public Component {
 public:
  // Both default to this object's.
  Ref<SceneObject> pointContainer;
  Ref<LineRenderer> lineRenderer;
  bool autoUpdate = false, loop = false;
  Vec3 offset{0};

  void UpdatePosition();
  void OnEnable() override { UpdatePosition(); }
  void Update() override;
};

}  // namespace game
