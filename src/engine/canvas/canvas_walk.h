// The one walk over what the canvases show, shared by drawing, hit-testing and visibility so that they always agree.
#pragma once

#include <functional>
#include <optional>

#include "engine/canvas/rect_transform.h"

namespace engine {

// A shown object, with all that it inherits from those above it.
struct CanvasNode {
  RectTransform* transform = nullptr;
  Rect rect;
  Affine toScreen;
  // In pixels: for the object's own graphics, and for its children.
  Rect clip, childClip;
  float alpha = 1;
  bool onCanvas = false, raycasterOn = false, blocksRaycasts = true;
};

// Nothing is drawn at or below this alpha.
inline constexpr float kInvisibleAlpha = 1.f / 255;

// None when the object is inactive, hidden by a canvas or on no canvas.
std::optional<CanvasNode> ResolveNode(RectTransform& transform);

// In drawing order. When `visit` returns false the object's children are left out.
void VisitShownNodes(const std::function<bool(const CanvasNode&)>& visit);

}  // namespace engine
