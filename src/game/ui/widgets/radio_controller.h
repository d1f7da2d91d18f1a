// A group of tabs of which one is shown at a time.
#pragma once

#include <string>
#include <vector>

#include "game/prelude.h"

namespace game {

// One tab's page. An Animator on its object is optional; the end of its off clip must call DisableRadioMenu.
class RadioMenu : public Component {
 public:
  // Gets the bool "Selected". May be absent.
  Ref<Animator> radioButtonAnimator;
  std::string onAnim = "On", offAnim = "Off";
  Event<> OnSelect, OnDeselect;

  void Initialize(bool selected);
  void SelectRadioMenu();
  void DeselectRadioMenu();
  void DisableRadioMenu();

 private:
  Ref<Animator> anim_;
  bool initialized_ = false, selected_ = false, awaitingDisable_ = false;
};

class RadioController : public Component {
 public:
  // The tabs lie below it.
  Ref<SceneObject> screenContainer;
  int defaultIndex = 0;

  int CurrentIndex() const { return currentIndex_; }
  void NextScreen() { SetScreen(currentIndex_ + 1); }
  void PreviousScreen() { SetScreen(currentIndex_ - 1); }
  // A step past either end selects that end's tab again.
  void SetScreen(int index);

  void OnCreate() override { RefreshRadios(); }

 private:
  void RefreshRadios();

  std::vector<Ref<RadioMenu>> menus_;
  int currentIndex_ = -1;
};

}  // namespace game
