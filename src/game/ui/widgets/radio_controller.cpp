// A group of tabs of which one is shown at a time.
#include "game/ui/widgets/radio_controller.h"

#include "engine/animation/animator.h"

namespace game {

// RadioController gathers the pages, initialises each with the default one selected, and on a
// change deselects the old page before selecting the new. A page with an Animator stays active
// while its off clip plays, and awaitingDisable_ marks that DisableRadioMenu should hide it at the
// end.
void RadioMenu::Initialize(bool selected) {
  if (std::exchange(initialized_, true)) return;
  anim_ = Owner().Get<Animator>();
  if (selected) {
    SelectRadioMenu();
  } else {
    DeselectRadioMenu();
  }
}

void RadioMenu::SelectRadioMenu() {
  if (selected_) return;
  OnSelect.Raise();
  selected_ = true;
  // Cancels a pending hide, so an off clip that ends after reselection replays the on clip
  // instead.
  awaitingDisable_ = false;
  Owner().SetActive(true);
  if (radioButtonAnimator) radioButtonAnimator->SetBool("Selected", true);
  if (anim_) anim_->Play(onAnim);
}

void RadioMenu::DeselectRadioMenu() {
  OnDeselect.Raise();
  selected_ = false;
  awaitingDisable_ = true;
  if (radioButtonAnimator) radioButtonAnimator->SetBool("Selected", false);
  // A page inactive in the hierarchy would not play the clip whose end hides it, so it is switched
  // off directly.
  if (anim_ && Owner().ActiveInHierarchy()) {
    anim_->Play(offAnim);
  } else {
    Owner().SetActive(false);
  }
}

void RadioMenu::DisableRadioMenu() {
  if (std::exchange(awaitingDisable_, false)) {
    Owner().SetActive(false);
  } else if (anim_) {
    anim_->Play(onAnim);
  }
}

void RadioController::RefreshRadios() {
  menus_ = screenContainer->GetAllInChildren<RadioMenu>(Search::IncludeInactive);
  for (int i = 0; i < std::ssize(menus_); ++i) menus_[i]->Initialize(i == defaultIndex);
  currentIndex_ = defaultIndex;
}

void RadioController::SetScreen(int index) {
  const int count = static_cast<int>(menus_.size());
  if (index == currentIndex_ || index > count || count == 0) return;
  if (currentIndex_ >= 0) menus_.at(currentIndex_)->DeselectRadioMenu();
  // With three tabs and 2 current, NextScreen asks for 3, which becomes 2 again.
  currentIndex_ = std::clamp(index, 0, count - 1);
  menus_[currentIndex_]->SelectRadioMenu();
}

}  // namespace game
