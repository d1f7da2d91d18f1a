// Components that tie their object, or a line, to other objects.
#include "game/art/attachments.h"

#include "engine/render/line_renderer.h"

namespace game {

// Makes an object or a line follow other objects. The constraint sets a weighted blend of two
// world poses whenever it is called, reparenting happens once on creation, and the line rebuilds
// its points from its container's descendants, each frame if autoUpdate is set.
void VT_ParentConstraint::UpdateConstraint() {
  if (!isEnabled) return;
  if (!t) t = Owner();
  if (!parent) parent = t->Parent();
  if (!targetParent || !parent) return;
  t->SetPosition(Lerp(parent->Position(), targetParent->Position(), weight));
  t->SetRotation(FromEuler(Lerp(ToEuler(parent->Rotation()), ToEuler(targetParent->Rotation()), weight)));
}

void ChildToTransform::OnCreate() {
  Owner().SetParent(targetParent, maintainOffset);
  // SetParent without the world pose leaves the local position as it was, so it is zeroed here to
  // land on the parent.
  if (!maintainOffset) Owner().SetLocalPosition({});
}

void StraightLine::UpdatePosition() {
  if (!pointContainer) pointContainer = Owner();
  if (!lineRenderer) lineRenderer = Owner().Get<LineRenderer>();
  if (!lineRenderer) return;
  std::vector<Vec3>& points = lineRenderer->points;
  points.clear();
  pointContainer->Visit(Search::ActiveOnly, [&](SceneObject& object) {
    if (&object != &*pointContainer) points.push_back(object.Position() + offset);
  });
  // Closes the line by repeating its start: three points become four.
  if (loop && !points.empty()) points.push_back(points.front());
}

void StraightLine::Update() {
  if (autoUpdate) UpdatePosition();
}

}  // namespace game
