// The rectangle of an interface object, in canvas units.
#pragma once

#include <optional>
#include <vector>

#include "engine/canvas/rect.h"
#include "engine/scene/component.h"

namespace engine {

class Canvas;
class CanvasGroup;
class Graphic;
class GraphicRaycaster;
class LayoutElement;
class LayoutGroup;
class Mask;

// A new one fills its parent. The object's local scale and z rotation apply about the pivot, which is also the origin
// of its local space; the object's own position is not used. Geometry is always current, except that layout groups
// place their children after the late updates, or in UpdateLayout.
class RectTransform final : public EngineComponent {
 public:
  // Fractions of the parent's rectangle.
  Vec2 anchorMin{0, 0}, anchorMax{1, 1};
  Vec2 pivot = anchor::kCentre;
  // From the anchors to the pivot. Ignored inside a layout group.
  Vec2 anchoredPosition;
  // The size beyond the span of the anchors: on an axis where they meet, simply the size.
  Vec2 sizeDelta;
  // A shift that no layout knows of, for animations.
  Vec2 offset;
  // For dimmers and backdrops: in a wide window the parent counts as widened to the window's sides, and this object
  // and all below it are not clipped to the column.
  bool coversScreen = false;

  // The object's rectangle, which is added if it has none. Every object below a canvas gets one by itself.
  static RectTransform& Of(SceneObject& object);
  static RectTransform& Of(const Component& component) { return Of(component.Owner()); }

  // A fixed size, with anchors and pivot all at one point of the parent.
  RectTransform& Place(Vec2 anchorPoint, Vec2 size, Vec2 position = {});
  // Fills the parent but for the margins.
  RectTransform& Stretch(Edges margins = {});
  // As wide as the parent and of a fixed height, at its bottom (0), middle (0.5) or top (1).
  RectTransform& StretchAcross(float anchorY, float height, float y = 0, float sideMargin = 0);

  Vec2 Size() const;
  Rect LocalRect() const;
  // The pivot in the parent's local space, without `offset`.
  Vec2 PositionInParent() const;

  // Screen positions are pixels from the bottom left.
  Vec2 ToScreen(Vec2 localPoint) const { return LocalToScreen()(localPoint); }
  Vec2 ToLocal(Vec2 screenPoint) const { return LocalToScreen().Inverse()(screenPoint); }
  Vec2 ScreenPosition() const { return ToScreen({}); }
  // Changes `anchoredPosition` so that the pivot lies there.
  void SetScreenPosition(Vec2 screenPoint);
  Rect ScreenRect() const { return LocalToScreen().Enclose(LocalRect()); }
  // The pivot in another's local space.
  Vec2 PositionIn(const RectTransform& other) const { return other.ToLocal(ScreenPosition()); }
  Affine LocalToScreen() const;

  // The object's other canvas components, found once so that the per-frame walks need no casts.
  struct Parts {
    Ref<Canvas> canvas;
    Ref<GraphicRaycaster> raycaster;
    Ref<CanvasGroup> group;
    Ref<Mask> mask;
    Ref<LayoutGroup> layout;
    Ref<LayoutElement> element;
    std::vector<Ref<Graphic>> graphics;
  };
  const Parts& GetParts() const;

  // Where the object lies within a parent of the given local rectangle.
  struct Placement {
    Rect rect;
    Affine toParent;
  };
  Placement PlaceWithin(Rect parent) const;
  // None for a root.
  RectTransform* ParentRect() const;

 private:
  friend class LayoutGroup;

  Rect ParentLocalRect() const;
  Rect AreaWithin(Rect parent) const;
  bool IsPlacedByLayout() const;
  Placement PlaceOnScreen() const;

  // What a layout group gave it, from the parent's top left corner; void once it has left that group's object.
  Rect slot_;
  Ref<SceneObject> slotParent_;
  mutable Parts parts_;
  mutable std::size_t componentsSeen_ = 0;
  mutable Ref<Component> lastComponentSeen_;
};

// Base of the components that live on an interface object.
class CanvasElement : public EngineComponent {
 public:
  RectTransform& GetRect() const { return RectTransform::Of(Owner()); }
};

}  // namespace engine
