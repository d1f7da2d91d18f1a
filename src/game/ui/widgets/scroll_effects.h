// Companions of a scroll view, each on the scroll view's own object.
#pragma once

#include <vector>

#include "game/prelude.h"

namespace game {

// Keeps controls from reacting while the view moves fast.
class ScrollInteractableDisabler : public Component {
 public:
  float cutoffSpeed = 10;
  std::vector<Ref<CanvasGroup>> targetCanvasGroups;

  void OnCreate() override;
  void Update() override;
  void OnDisable() override { SetScrolling(false); }

 private:
  void SetScrolling(bool scrolling);

  Ref<ScrollView> scrollRect_;
  bool isScrolling_ = false;
};

class ScrollShrinkItem : public Component {
 public:
  // When present it gets the float "Scale" instead of the object being scaled.
  Ref<Animator> anim;

  void SetScale(float scale);
};

// Shrinks the items of the list towards the edges of its viewport.
class ScrollShrink : public Component {
 public:
  enum class Directions { Horizontal, Vertical };

  Directions direction = Directions::Horizontal;
  // Both optional. They are only ever told "Off".
  Ref<Animator> leftArrowAnim, rightArrowAnim;
  // How far inside the edge an item reaches its full size.
  float edgeShrinkProximity = 100;
  float minScale = 0, maxScale = 1;

  void Initialize();

  void OnEnable() override { Initialize(); }
  void Update() override;

 private:
  Ref<ScrollView> scrollRect_;
  std::vector<Ref<ScrollShrinkItem>> scrollItems_;
};

}  // namespace game
