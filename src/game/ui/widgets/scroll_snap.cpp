// A horizontal carousel that comes to rest on one element and shrinks its neighbours.
#include "game/ui/widgets/scroll_snap.h"

#include "engine/canvas/layout_group.h"
#include "engine/canvas/scroll_view.h"
#include "game/art/sound_names.h"

namespace game {

// Refresh collects the active children and measures their spacing, so that element i is centred at
// content x of -i times elementInterval_. A drag scrolls freely; on release WaitForSlowDown waits
// for the fling to fade, then LerpToIndex starts Snap, and EndSnap settles it. snapIe_ holds the
// current routine, and while moving_ is set Update tracks the closest element and reports changes.
void ScrollSnap::Refresh(int startAtIndex, IndexCallback onSelect, IndexCallback onDeselect) {
  onSelect_ = std::move(onSelect);
  onDeselect_ = std::move(onDeselect);
  currentContents_.clear();
  for (const auto& child : buttonHolder->Owner().Children()) {
    if (child->ActiveSelf()) currentContents_.emplace_back(*child);
  }
  initialised_ = !currentContents_.empty();
  if (!initialised_) return;
  // The layout has to be current before the width is read, or the interval could come from an old
  // size.
  UpdateLayout(buttonHolder->Owner());
  elementInterval_ = RectTransform::Of(*currentContents_.front()).Size().x + horizontalLayout->spacing.x;
  LerpToIndex(startAtIndex, true);
}

void ScrollSnap::LerpToIndex(int index, bool immediate) {
  buttonScroll->inertia = false;
  buttonScroll->StopMovement();
  snapIe_.Stop();
  if (immediate) {
    EndSnap(Clamped(index));
  } else {
    moving_ = true;
    snapIe_ = StartRoutine(Snap(Clamped(index)));
  }
}

Routine ScrollSnap::Snap(int index) {
  const float start = ContentX();
  for (float elapsed = Time::Delta(); elapsed < snapTime; elapsed += Time::Delta()) {
    SetContentX(Lerp(start, -index * elementInterval_, snapCurve.Evaluate(elapsed / snapTime)));
    ScaleElements();
    co_await WaitOneFrame();
  }
  EndSnap(index);
}

void ScrollSnap::EndSnap(int index) {
  // Snap's loop ends before the curve reaches 1, so the exact position is set here.
  SetContentX(-index * elementInterval_);
  closestIndex_ = index;
  moving_ = false;
  ScaleElements();
  // Called on each settling, so a listener can hear an index twice: from Update when it became
  // closest, and again here.
  if (onSelect_) onSelect_(index);
}

void ScrollSnap::Update() {
  if (!moving_) return;
  // With an interval of 200, content at -430 gives 2.15, so element 2 is closest.
  const int previous = std::exchange(closestIndex_, Clamped(RoundToInt(-ContentX() / elementInterval_)));
  ScaleElements();
  if (closestIndex_ == previous) return;
  if (onDeselect_) onDeselect_(previous);
  if (onSelect_) onSelect_(closestIndex_);
  Audio::Play("UI_Tick");
}

void ScrollSnap::ScaleElements() {
  for (int i = 0; i < std::ssize(currentContents_); ++i) {
    // Counted in elements: with an interval of 200 and content at -300, elements 1 and 2 are both
    // 0.5 away and, at a minimum scale of 0.7, get 0.85.
    const float distance = std::abs(elementInterval_ * i + ContentX()) / elementInterval_;
    if (currentContents_[i]) currentContents_[i]->SetLocalScale(Lerp(1, unfocusedElementMinScale, distance));
  }
}

void ScrollSnap::OnBeginDrag(const PointerEvent& /*event*/) {
  if (!initialised_) return;
  // Stops a running snap or wait, which would otherwise move the content against the drag.
  snapIe_.Stop();
  // LerpToIndex turns inertia off, and without it the release would not fling.
  buttonScroll->inertia = true;
  moving_ = true;
}

void ScrollSnap::OnEndDrag(const PointerEvent& /*event*/) {
  if (initialised_) snapIe_ = StartRoutine(WaitForSlowDown());
}

void ScrollSnap::OnWheel(float notches) {
  if (initialised_) LerpToIndex(closestIndex_ + (notches > 0 ? -1 : 1), false);
}

Routine ScrollSnap::WaitForSlowDown() {
  float lastSliderPos = 0;
  do {
    lastSliderPos = ContentX();
    co_await WaitOneFrame();
  } while (std::abs(ContentX() - lastSliderPos) > sliderStopSpeed * Time::Delta());
  LerpToIndex(closestIndex_, false);
}

int ScrollSnap::Clamped(int index) const {
  // The outer max also covers an empty list, where the upper bound is -1 and the result is 0.
  return std::max(0, std::min(index, static_cast<int>(currentContents_.size()) - 1));
}

float ScrollSnap::ContentX() const { return buttonHolder->anchoredPosition.x; }

void ScrollSnap::SetContentX(float x) { buttonHolder->anchoredPosition.x = x; }

}  // namespace game
