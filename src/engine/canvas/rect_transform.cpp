// The rectangle of an interface object.
#include "engine/canvas/rect_transform.h"

#include "engine/canvas/canvas.h"
#include "engine/canvas/graphic.h"
#include "engine/canvas/layout_group.h"
#include "engine/scene/input.h"
#include "engine/scene/scene_object.h"

namespace engine {
namespace {

// Works out rectangles on demand, from the parent down: an area in the parent's space comes from a
// layout slot or from the anchors, is then turned into a rectangle about the pivot plus a map to
// the parent, and those maps are multiplied up to the canvas root. No resolved geometry is stored,
// so a changed anchor, scale or parent shows at the next query. Only the list of the object's
// components is cached.
template <class T>
void Note(Component& component, Ref<T>& part) {
  if (auto* found = dynamic_cast<T*>(&component)) part = found;
}

}  // namespace

RectTransform& RectTransform::Of(SceneObject& object) {
  // This runs for every shown object in every frame, and comparing types is far cheaper than casting.
  for (const auto& component : object.Components()) {
    const Component& candidate = *component;
    // The class is final, so an exact match of type misses nothing.
    if (&typeid(candidate) == &typeid(RectTransform)) return static_cast<RectTransform&>(*component);
  }
  return object.Add<RectTransform>();
}

RectTransform& RectTransform::Place(Vec2 anchorPoint, Vec2 size, Vec2 position) {
  anchorMin = anchorMax = pivot = anchorPoint;
  sizeDelta = size;
  anchoredPosition = position;
  return *this;
}

RectTransform& RectTransform::Stretch(Edges margins) {
  anchorMin = anchor::kBottomLeft;
  anchorMax = anchor::kTopRight;
  sizeDelta = -margins.Total();
  // Uses the pivot as it is now, so set that first. With margins of 10 left and 30 right and a
  // middle pivot, the size delta is -40 and the position 10 - 20 = -10; in a parent 200 wide that
  // gives 160, starting 10 from the left.
  anchoredPosition = Vec2(margins.left, margins.bottom) + sizeDelta * pivot;
  return *this;
}

RectTransform& RectTransform::StretchAcross(float anchorY, float height, float y, float sideMargin) {
  Place({0.5f, anchorY}, {-2 * sideMargin, height}, {0, y});
  anchorMin.x = 0;
  anchorMax.x = 1;
  return *this;
}

RectTransform* RectTransform::ParentRect() const {
  const auto parent = Owner().Parent();
  return parent ? &Of(*parent) : nullptr;
}

Rect RectTransform::ParentLocalRect() const {
  const RectTransform* parent = ParentRect();
  return parent ? parent->LocalRect() : Canvas::RootPlacement().rect;
}

Rect RectTransform::AreaWithin(Rect parent) const {
  // With y up, a slot 30 high at the very top has a min.y of -30. Anchors, size delta and
  // `coversScreen` play no part here.
  if (IsPlacedByLayout()) return Rect::FromSize(parent.At(anchor::kTopLeft) + slot_.min, slot_.Size());
  if (coversScreen) parent = parent.Outset(Edges::Sides(Canvas::Column().min.x / Canvas::PixelScale(), 0));
  const Rect anchors{parent.At(anchorMin), parent.At(anchorMax)};
  // Margins wider than the parent give a size of 0, not a rectangle turned inside out.
  const Vec2 size = glm::max(anchors.Size() + sizeDelta, 0.f);
  return Rect::FromSize(anchors.At(pivot) + anchoredPosition - size * pivot, size);
}

bool RectTransform::IsPlacedByLayout() const { return slotParent_ && slotParent_ == Owner().Parent(); }

RectTransform::Placement RectTransform::PlaceWithin(Rect parent) const {
  const Rect area = AreaWithin(parent);
  const Vec3 scale = Owner().LocalScale();
  const Quat rotation = Owner().LocalRotation();
  // `offset` enters only here, so it moves the object and its children on screen but not what Size
  // or PositionInParent report.
  Affine toParent{{scale.x, 0}, {0, scale.y}, area.At(pivot) + offset};
  if (rotation != kNoRotation) {
    toParent.xAxis = Vec2(rotation * kRight) * scale.x;
    toParent.yAxis = Vec2(rotation * kUp) * scale.y;
  }
  return {Rect::FromSize(-area.Size() * pivot, area.Size()), toParent};
}

RectTransform::Placement RectTransform::PlaceOnScreen() const {
  const RectTransform* parent = ParentRect();
  const Placement outer = parent ? parent->PlaceOnScreen() : Canvas::RootPlacement();
  const Placement inner = PlaceWithin(outer.rect);
  // The recursion has already made the outer map lead to the screen, so one product is enough.
  return {inner.rect, outer.toParent * inner.toParent};
}

Vec2 RectTransform::Size() const { return AreaWithin(ParentLocalRect()).Size(); }

Rect RectTransform::LocalRect() const {
  const Vec2 size = Size();
  return Rect::FromSize(-size * pivot, size);
}

Vec2 RectTransform::PositionInParent() const { return AreaWithin(ParentLocalRect()).At(pivot); }

Affine RectTransform::LocalToScreen() const { return PlaceOnScreen().toParent; }

void RectTransform::SetScreenPosition(Vec2 screenPoint) {
  const RectTransform* parent = ParentRect();
  const Affine parentToScreen = parent ? parent->LocalToScreen() : Canvas::RootPlacement().toParent;
  // PositionInParent already contains the old anchored position, so only the difference is added:
  // for a target of 50, an offset of 5 and a present 30, it grows by 15.
  anchoredPosition += parentToScreen.Inverse()(screenPoint) - offset - PositionInParent();
}

const RectTransform::Parts& RectTransform::GetParts() const {
  // Components are only ever appended, so any change shows in their count or in the last of them.
  const auto& components = Owner().Components();
  if (components.size() == componentsSeen_ && lastComponentSeen_ == components.back().get()) return parts_;
  componentsSeen_ = components.size();
  lastComponentSeen_ = components.back().get();
  parts_ = {};
  for (const auto& component : components) {
    Note(*component, parts_.canvas);
    Note(*component, parts_.raycaster);
    Note(*component, parts_.group);
    Note(*component, parts_.mask);
    Note(*component, parts_.layout);
    Note(*component, parts_.element);
    if (auto* graphic = dynamic_cast<Graphic*>(component.get())) parts_.graphics.emplace_back(graphic);
  }
  return parts_;
}

}  // namespace engine
