// The canvas, and the components that hide, fade, clip or deafen everything below them.
#pragma once

#include "engine/canvas/rect_transform.h"

namespace engine {

// A canvas with none above it is a root: a column 1080 units wide and at least 1920 tall, scaled to fit the window and
// centred in it. What lies below is drawn in hierarchy order. Disabling any canvas hides its whole subtree, which then
// takes no taps and costs nothing.
class Canvas final : public CanvasElement {
 public:
  static constexpr Vec2 kReferenceSize{1080, 1920};

  // Among roots, higher orders are drawn later and hit first.
  int sortOrder = 0;

  bool IsRoot() const;

  // Pixels for each canvas unit.
  static float PixelScale();
  // The column, in canvas units and in screen pixels.
  static Vec2 Size();
  static Rect Column();
  // The column about its centre, as the parent of objects that have none.
  static RectTransform::Placement RootPlacement();

  void OnCreate() override;
};

// Lets the graphics below it be hit. The nearest one above a graphic decides; with none, or a disabled one, taps pass.
class GraphicRaycaster final : public CanvasElement {};

// Groups nest: alphas multiply, and any group can switch the flags off.
class CanvasGroup final : public CanvasElement {
 public:
  float alpha = 1;
  // When false, the controls below still catch taps but do not react.
  bool interactable = true;
  // When false, taps pass through everything below.
  bool blocksRaycasts = true;

  // Whether no group on the object or above it forbids interaction.
  static bool AllowsInteraction(SceneObject& object);
};

// Clips the drawing and hitting of the object's descendants to the upright box round its rectangle.
class Mask final : public CanvasElement {
 public:
  Edges inset;
};

}  // namespace engine
