// A horizontal carousel that comes to rest on one element and shrinks its neighbours.
#pragma once

#include <functional>
#include <vector>

#include "engine/canvas/pointer.h"
#include "game/prelude.h"

namespace engine {
class LayoutGroup;
}

namespace game {

// It goes on the scroll view's object. At content position 0 the first element is in the middle of the view. Inert
// until Refresh.
class ScrollSnap : public Component, public DragHandler, public WheelHandler {
 public:
  using IndexCallback = std::function<void(int)>;

  Ref<ScrollView> buttonScroll;
  Ref<LayoutGroup> horizontalLayout;
  // The content; its children are the elements, all of one width, in a row.
  Ref<RectTransform> buttonHolder;
  float snapTime = 0.5f;
  // Units a second below which a fling ends and the snap begins.
  float sliderStopSpeed = 200;
  Curve snapCurve{{0, 0}, {0.4f, 0.85f}, {1, 1}};
  float unfocusedElementMinScale = 0.7f;

  // Takes the elements anew and jumps to one. Either callback may be empty.
  void Refresh(int startAtIndex, IndexCallback onSelect, IndexCallback onDeselect = {});
  void LerpToIndex(int index, bool immediate);
  int ClosestIndex() const { return closestIndex_; }

  void OnBeginDrag(const PointerEvent& event) override;
  void OnEndDrag(const PointerEvent& event) override;
  void OnWheel(float notches) override;
  void Update() override;

 private:
  Routine WaitForSlowDown();
  Routine Snap(int index);
  void EndSnap(int index);
  void ScaleElements();
  int Clamped(int index) const;
  float ContentX() const;
  void SetContentX(float x);

  std::vector<Ref<SceneObject>> currentContents_;
  RoutineHandle snapIe_;
  IndexCallback onSelect_, onDeselect_;
  float elementInterval_ = 1;
  int closestIndex_ = 0;
  bool initialised_ = false, moving_ = false;
};

}  // namespace game
