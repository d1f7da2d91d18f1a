// The canvas and its groups.
#include "engine/canvas/canvas.h"

#include "engine/base/run_state.h"
#include "engine/canvas/canvas_system.h"
#include "engine/scene/input.h"
#include "engine/scene/scene_object.h"

namespace engine {

// Fits the column to the window by a single scale, from which its size, margins and root placement
// all follow. Root canvases register with the CanvasSystem on creation, and a group's ban on
// interaction is found by walking up the parents.
bool Canvas::IsRoot() const {
  const auto parent = Owner().Parent();
  return !parent || !parent->GetInParents<Canvas>();
}

float Canvas::PixelScale() {
  const Vec2 ratio = Vec2(Screen::Size()) / kReferenceSize;
  return std::min(ratio.x, ratio.y);
}

Vec2 Canvas::Size() { return {kReferenceSize.x, static_cast<float>(Screen::Size().y) / PixelScale()}; }

Rect Canvas::Column() {
  const Vec2 screen = Screen::Size();
  // A 1920 by 1080 window has scale 0.5625, so the column is 607.5 pixels wide with margins of
  // 656.25.
  const float margin = std::max(0.f, (screen.x - kReferenceSize.x * PixelScale()) / 2);
  return {{margin, 0}, {screen.x - margin, screen.y}};
}

RectTransform::Placement Canvas::RootPlacement() {
  const float scale = PixelScale();
  const Vec2 half = Size() / 2.f;
  return {{-half, half}, {{scale, 0}, {0, scale}, Vec2(Screen::Size()) / 2.f}};
}

void Canvas::OnCreate() {
  if (IsRoot()) RunState<CanvasSystem>().AddRoot(*this);
}

bool CanvasGroup::AllowsInteraction(SceneObject& object) {
  for (Ref<SceneObject> current = object; current; current = current->Parent()) {
    const auto group = current->Get<CanvasGroup>();
    if (group && group->IsEnabled() && !group->interactable) return false;
  }
  return true;
}

}  // namespace engine
