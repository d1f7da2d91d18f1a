// A horizontal list that, once it slows down, slides its nearest item to the viewport's pivot.
#pragma once

#include <vector>

#include "engine/canvas/pointer.h"
#include "game/prelude.h"

namespace game {

// It goes on the scroll view's object.
class HorizontalScrollSnap : public Component, public DragHandler {
 public:
  enum class ScrollStates { Idle, DragStart, Dragging, DragEnd, FreeMoving, Snapping };

  // Its children are the items; none means the scroll view's content.
  Ref<RectTransform> overrideContent;
  // Units a second.
  float startSnapThresholdSpeed = 500, snappingSpeed = 750, targetedSnappingSpeed = 3000;

  void Initialize();
  void RefreshItemList();
  void NextItem();
  void PreviousItem();
  void SetTargetItem(int index);
  RectTransform& GetSnappedItem() const { return *scrollItems_.at(snapIndex_); }
  int GetNearestItem() const;
  ScrollStates ScrollState() const { return scrollState_; }
  void SetState(ScrollStates state);

  void OnCreate() override;
  void Update() override;
  void OnBeginDrag(const PointerEvent& event) override;
  void OnDrag(const PointerEvent& /*event*/) override { SetState(ScrollStates::Dragging); }
  void OnEndDrag(const PointerEvent& /*event*/) override { SetState(ScrollStates::DragEnd); }

 private:
  // From the viewport's pivot.
  float OffsetOf(const Ref<RectTransform>& item) const;
  void StepSnap();

  Ref<ScrollView> scrollRect_;
  std::vector<Ref<RectTransform>> scrollItems_;
  ScrollStates scrollState_ = ScrollStates::Idle;
  int snapIndex_ = 0;
  bool targetIndexOverriden_ = false;
};

}  // namespace game
