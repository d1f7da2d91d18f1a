// Turns the frame's touch and wheel into pointer events.
#pragma once

#include <vector>

#include "engine/canvas/pointer.h"

namespace engine {

class PointerDispatcher {
 public:
  void Dispatch();
  void ForwardDragToParent();

 private:
  void Hover(const Ref<SceneObject>& hit);
  void Press(const Ref<SceneObject>& hit);
  void Move();
  void BeginDrag(Ref<SceneObject> from);
  void Release(const Ref<SceneObject>& hit);

  PointerEvent event_;
  // From the object that was hit up to its root.
  std::vector<Ref<SceneObject>> hovered_;
  // What the press hit; none once it has moved far enough to be a drag.
  Ref<SceneObject> dragCandidate_;
  Ref<SceneObject> pressed_, dragged_;
};

}  // namespace engine
