// Companions of a scroll view.
#include "game/ui/widgets/scroll_effects.h"

#include "engine/animation/animator.h"
#include "engine/canvas/canvas.h"
#include "engine/canvas/scroll_view.h"

namespace game {

// ScrollInteractableDisabler compares the view's speed with a cutoff each frame and switches its
// canvas groups when the answer changes. ScrollShrink gathers its items when enabled and then
// scales each one every frame by its distance from the nearer viewport edge.
void ScrollInteractableDisabler::OnCreate() { scrollRect_ = Owner().Get<ScrollView>(); }

void ScrollInteractableDisabler::Update() { SetScrolling(glm::length(scrollRect_->velocity) > cutoffSpeed); }

void ScrollInteractableDisabler::SetScrolling(bool scrolling) {
  // Groups are written only when the state flips, so OnDisable changes nothing unless they are
  // currently held off.
  if (std::exchange(isScrolling_, scrolling) == scrolling) return;
  for (const auto& group : targetCanvasGroups) group->interactable = !scrolling;
}

void ScrollShrinkItem::SetScale(float scale) {
  if (!Owner().ActiveInHierarchy()) return;
  if (anim) {
    anim->SetFloat("Scale", scale);
  } else {
    Owner().SetLocalScale(scale);
  }
}

void ScrollShrink::Initialize() {
  scrollRect_ = Owner().Get<ScrollView>();
  if (direction == Directions::Horizontal) {
    scrollRect_->content->pivot.x = 0;
  } else {
    scrollRect_->content->pivot.y = 1;
  }
  scrollItems_ = scrollRect_->content->Owner().GetAllInChildren<ScrollShrinkItem>(Search::IncludeInactive);
}

void ScrollShrink::Update() {
  const int axis = direction == Directions::Horizontal ? 0 : 1;
  const RectTransform& viewport = scrollRect_->Viewport();
  const Rect view = viewport.LocalRect();
  for (const auto& item : scrollItems_) {
    // The list dates from the last Initialize, and an item may have gone since.
    if (!item) continue;
    const float position = RectTransform::Of(*item).PositionIn(viewport)[axis];
    // Negative once the item's position is outside the viewport.
    const float fromEdge = std::min(position - view.min[axis], view.max[axis] - position);
    // With a proximity of 100, an item 25 units inside gets 0.25 and one 100 or more inside gets
    // 1, before the limits apply; outside the view it gets minScale.
    item->Owner().SetLocalScale(std::clamp(Clamp01(fromEdge / edgeShrinkProximity), minScale, maxScale));
  }
  if (leftArrowAnim) leftArrowAnim->SetTrigger("Off");
  if (rightArrowAnim) rightArrowAnim->SetTrigger("Off");
}

}  // namespace game
