// A horizontal list that slides its nearest item to the viewport's pivot.
#include "game/ui/widgets/horizontal_scroll_snap.h"

#include "engine/canvas/scroll_view.h"

namespace game {

// Runs the list as a state machine. The drag handlers and SetTargetItem set the state, and Update
// carries it from DragEnd through FreeMoving to Snapping, where StepSnap slides the content until
// the chosen item is on the pivot and then goes Idle. The items are a snapshot, so RefreshItemList
// has to run again when the children change.
void HorizontalScrollSnap::OnCreate() {
  Initialize();
  RefreshItemList();
}

void HorizontalScrollSnap::Initialize() {
  scrollState_ = ScrollStates::Idle;
  scrollRect_ = Owner().Get<ScrollView>();
  RectTransform& content = *scrollRect_->content;
  content.anchorMin = content.anchorMax = anchor::kCentre;
  content.pivot.x = 0;
}

void HorizontalScrollSnap::RefreshItemList() {
  scrollItems_.clear();
  for (const auto& child : (overrideContent ? overrideContent : scrollRect_->content)->Owner().Children()) {
    scrollItems_.emplace_back(RectTransform::Of(*child));
  }
}

float HorizontalScrollSnap::OffsetOf(const Ref<RectTransform>& item) const {
  return item->PositionIn(scrollRect_->Viewport()).x;
}

int HorizontalScrollSnap::GetNearestItem() const {
  const auto distance = [this](const auto& item) { return std::abs(OffsetOf(item)); };
  // An empty list gives 0, which StepSnap then treats as unlisted.
  return static_cast<int>(std::ranges::min_element(scrollItems_, {}, distance) - scrollItems_.begin());
}

void HorizontalScrollSnap::NextItem() {
  if (snapIndex_ + 1 < std::ssize(scrollItems_)) SetTargetItem(snapIndex_ + 1);
}

void HorizontalScrollSnap::PreviousItem() {
  if (snapIndex_ > 0) SetTargetItem(snapIndex_ - 1);
}

void HorizontalScrollSnap::SetTargetItem(int index) {
  // Must be set before SetState, which would otherwise replace the index with the nearest item's.
  targetIndexOverriden_ = true;
  snapIndex_ = index;
  SetState(ScrollStates::Snapping);
}

void HorizontalScrollSnap::SetState(ScrollStates state) {
  if (state == ScrollStates::Snapping) {
    // Ends leftover scroll velocity, so that only StepSnap moves the content.
    scrollRect_->StopMovement();
    if (!targetIndexOverriden_) snapIndex_ = GetNearestItem();
  }
  scrollState_ = state;
}

void HorizontalScrollSnap::OnBeginDrag(const PointerEvent& /*event*/) {
  targetIndexOverriden_ = false;
  SetState(ScrollStates::DragStart);
}

void HorizontalScrollSnap::Update() {
  if (scrollState_ == ScrollStates::DragEnd) {
    SetState(ScrollStates::FreeMoving);
  } else if (scrollState_ == ScrollStates::FreeMoving) {
    if (std::abs(scrollRect_->velocity.x) < startSnapThresholdSpeed) SetState(ScrollStates::Snapping);
  } else if (scrollState_ == ScrollStates::Snapping) {
    StepSnap();
  }
}

void HorizontalScrollSnap::StepSnap() {
  float& x = scrollRect_->content->anchoredPosition.x;
  // A target outside the list holds the content where it is.
  const bool listed = snapIndex_ >= 0 && snapIndex_ < std::ssize(scrollItems_);
  // Items move with the content, so the shift is the negated offset: with x at -300 and the item
  // at 120, the target is -420. It stays the same from frame to frame as both change together.
  const float target = listed ? x - OffsetOf(scrollItems_[snapIndex_]) : x;
  x = MoveTowards(x, target, (targetIndexOverriden_ ? targetedSnappingSpeed : snappingSpeed) * Time::Delta());
  // Within one unit the content jumps the rest of the way and the snap ends.
  if (std::abs(target - x) >= 1) return;
  x = target;
  targetIndexOverriden_ = false;
  SetState(ScrollStates::Idle);
}

}  // namespace game
