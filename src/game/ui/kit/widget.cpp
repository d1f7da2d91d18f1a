// The description of a piece of interface.
#include "game/ui/kit/widget.h"

#include "engine/animation/animator.h"
#include "engine/base/type_name.h"
#include "engine/canvas/canvas.h"
#include "engine/canvas/image.h"
#include "engine/canvas/layout_group.h"
#include "engine/canvas/scroll_view.h"
#include "engine/canvas/text.h"
#include "game/ui/kit/motion.h"
#include "game/ui/kit/theme.h"

namespace game::kit {
namespace {

// Widgets are plain descriptions: each modifier only queues a step, in before_ through Setup or in
// after_ through Then, and touches no object yet. MountIn creates the object and hands it to
// BuildOn, which runs the before_ steps, mounts the children and then runs the after_ steps, each
// list in the order it was filled. Sizes are therefore settled before any hand placement, wherever
// the two stand in a chain. Within one list the later step has the last word.
constexpr float kLineHeight = 1.45f;

// A scroll list's group sits on its content object, so spacing, padding and alignment must go
// there and not to the list itself. The object must have a group in one of the two places.
LayoutGroup& GroupOf(SceneObject& object) {
  const auto scroll = object.Get<ScrollView>();
  return *(scroll ? scroll->content->Owner() : object).Get<LayoutGroup>();
}

// Labels keep their style on their own object; a button's is that of its label.
TextStyle& StyleOf(SceneObject& object) { return object.GetInChildren<Text>(Search::IncludeInactive)->style; }

// Axis 0 is the width and 1 the height. Anchors that differ along an axis tie that side to the
// parent's; equal ones leave it a length of its own.
bool Spans(const RectTransform& rect, int axis) { return rect.anchorMin[axis] != rect.anchorMax[axis]; }

void SetLength(SceneObject& object, int axis, float length) {
  RectTransform& rect = RectTransform::Of(object);
  // Bringing the anchors together ends the stretching. An axis that already has a point keeps its
  // anchor and pivot, so a repeated call changes only the length.
  if (Spans(rect, axis)) rect.anchorMin[axis] = rect.anchorMax[axis] = rect.pivot[axis] = 0.5f;
  rect.sizeDelta[axis] = length;
}

RectTransform& PlaceByHand(SceneObject& object) {
  // Without this the parent's group would go on arranging the object along with its siblings.
  if (object.Parent() && object.Parent()->Get<LayoutGroup>()) Ensure<LayoutElement>(object).ignoreLayout = true;
  return RectTransform::Of(object);
}

void Pin(SceneObject& object, Vec2 anchorPoint, Vec2 position) {
  RectTransform& rect = PlaceByHand(object);
  // A height that still spans here was never given, so it is taken from the content. Anything but
  // a group or label goes on spanning.
  if (Spans(rect, 1)) {
    if (const auto group = object.Get<LayoutGroup>()) {
      group->fitHeight = true;
      SetLength(object, 1, 0);
    } else if (const auto text = object.Get<Text>()) {
      // One line's height: a font size of 40 gives 58. The size must be final by now, which is why
      // FontSize also runs as a Setup step.
      SetLength(object, 1, text->style.fontSize * kLineHeight);
    }
  }
  for (int axis = 0; axis < 2; ++axis) {
    // An axis that still spans keeps its anchors, so a label without a width stays as wide as its
    // parent.
    if (!Spans(rect, axis)) rect.anchorMin[axis] = rect.anchorMax[axis] = anchorPoint[axis];
  }
  rect.pivot = anchorPoint;
  rect.anchoredPosition = position;
  // Scaling and turning should happen about the middle, which needs a size that is known now.
  const auto group = object.Get<LayoutGroup>();
  for (int axis = 0; axis < 2; ++axis) {
    // A fitted length is not known yet, so the pivot stays at the pinned point and the group grows
    // away from it.
    if (group && (axis == 0 ? group->fitWidth : group->fitHeight)) continue;
    // Makes up for the pivot's move so that the edges stay put. Pinned at 0 with position 10 and
    // length 200, the position becomes 110 and the pivot 0.5, and the near edge is still at 10.
    rect.anchoredPosition[axis] += (0.5f - rect.pivot[axis]) * rect.sizeDelta[axis];
    rect.pivot[axis] = 0.5f;
  }
}

}  // namespace

Widget::Widget(std::string name, Widgets children) : name_(std::move(name)), children_(std::move(children)) {}
Widget::Widget(const Widget&) = default;
Widget::Widget(Widget&&) noexcept = default;
Widget& Widget::operator=(const Widget&) = default;
Widget& Widget::operator=(Widget&&) noexcept = default;
Widget::~Widget() = default;

Widget& Widget::Width(float width) {
  return Setup([=](SceneObject& object) { SetLength(object, 0, width); });
}

Widget& Widget::Height(float height) {
  return Setup([=](SceneObject& object) { SetLength(object, 1, height); });
}

Widget& Widget::Grow(float share) {
  return Setup([=](SceneObject& object) {
    const auto line = object.Parent() ? object.Parent()->Get<LayoutGroup>() : nullptr;
    // Anything but a row, even no group at all, counts as vertical.
    const int axis = line && line->kind == LayoutGroup::Kind::Row ? 0 : 1;
    auto& element = Ensure<LayoutElement>(object);
    element.flexible[axis] = share;
    element.preferred[axis] = 0;  // So that equal shares make equal sizes, whatever they hold.
  });
}

Widget& Widget::At(Vec2 anchorPoint, Vec2 position) {
  return Then([=](SceneObject& object) { Pin(object, anchorPoint, position); });
}

Widget& Widget::Fill(Edges margins) {
  return Then([=](SceneObject& object) { PlaceByHand(object).Stretch(margins); });
}

Widget& Widget::Across(float anchorY, float height, float y, float sideMargin) {
  return Then([=](SceneObject& object) { PlaceByHand(object).StretchAcross(anchorY, height, y, sideMargin); });
}

Widget& Widget::FitWidth() {
  return Setup([](SceneObject& object) {
    object.Get<LayoutGroup>()->fitWidth = true;
    // Ends the spanning, so that Pin anchors this axis. With fitWidth set, Pin then leaves the
    // pivot alone.
    SetLength(object, 0, 0);
  });
}

Widget& Widget::CoverScreen() {
  return Setup([](SceneObject& object) { RectTransform::Of(object).coversScreen = true; });
}

Widget& Widget::Tilt(float degrees) {
  return Setup([=](SceneObject& object) { object.SetLocalRotation(AngleAxis(degrees, kForward)); });
}

Widget& Widget::Gap(float spacing) {
  return Then([=](SceneObject& object) { GroupOf(object).spacing = Vec2(spacing); });
}

Widget& Widget::Pad(Edges padding) {
  return Then([=](SceneObject& object) { GroupOf(object).padding = padding; });
}

Widget& Widget::Align(Vec2 alignment) {
  // Only a Text on the object itself makes it a label here; one further down leaves the alignment
  // to the group.
  return Then([=](SceneObject& object) {
    (object.Get<Text>() ? StyleOf(object).alignment : GroupOf(object).alignment) = alignment;
  });
}

Widget& Widget::On(const Widget& surface) {
  // The surface's steps go in front, so the widget's own Setup steps can override its look even
  // when they were chained earlier. Its name, children and after_ steps are not taken over.
  before_.insert(before_.begin(), surface.before_.begin(), surface.before_.end());
  return *this;
}

Widget& Widget::Tint(Colour colour) {
  // Needs a Graphic by the time it runs. One that comes from On is there even if On is chained
  // later.
  return Setup([=](SceneObject& object) { object.Get<Graphic>()->colour = colour; });
}

Widget& Widget::FontSize(float size) {
  const Step resize = [=](SceneObject& object) {
    if (!object.GetInChildren<Text>(Search::IncludeInactive)) return;
    TextStyle& style = StyleOf(object);
    // Outline and shadow keep their proportion to the letters: going from 40 to 60 turns an
    // outline of 4 into 6. On a label the second run finds 60 already set, so its scale is 1 and
    // nothing grows twice.
    const float scale = size / style.fontSize;
    style.fontSize = size;
    style.minFontSize = std::min(style.minFontSize, size);
    style.outlineWidth *= scale;
    style.shadowOffset *= scale;
  };
  // A label must have its size before it is placed; a button's label exists only afterwards.
  return Setup(resize).Then(resize);
}

Widget& Widget::Wrap() {
  return Then([](SceneObject& object) { StyleOf(object).wrap = true; });
}

Widget& Widget::Clip() {
  return Setup([](SceneObject& object) { object.Add<Mask>(); });
}

Widget& Widget::Enter(Entrance entrance) {
  // Needs an Entrances up the hierarchy, so the widget has to be mounted beneath one.
  return Setup([=](SceneObject& object) { object.GetInParents<Entrances>()->Add(object, entrance); });
}

Widget& Widget::Loop(Idle motion) {
  return Setup([=](SceneObject& object) { AddAnimator(object, {{"Loop", IdleClip(motion)}}); });
}

Widget& Widget::Named(std::string name) {
  name_ = std::move(name);
  return *this;
}

Widget& Widget::Hidden() {
  return Then([](SceneObject& object) { object.SetActive(false); });
}

Widget& Widget::Solid() {
  return Setup([](SceneObject& object) {
    const auto graphic = object.Get<Graphic>();
    (graphic ? *graphic : object.Add<Image>(theme::kClear)).raycastTarget = true;
  });
}

Widget& Widget::Untouchable() {
  return Setup([](SceneObject& object) { Ensure<CanvasGroup>(object).blocksRaycasts = false; });
}

Widget& Widget::With(Widgets children) {
  std::ranges::move(children, std::back_inserter(children_));
  return *this;
}

Widget& Widget::Setup(Step step) {
  before_.push_back(std::move(step));
  return *this;
}

Widget& Widget::Then(Step step) {
  after_.push_back(std::move(step));
  return *this;
}

Widget& Widget::Into(Ref<SceneObject>& field) {
  // Set before the children are built, so their steps can already use the field. The field is held
  // by reference and must outlive the mounting.
  return Setup([&field](SceneObject& object) { field = object; });
}

SceneObject& Widget::MountIn(SceneObject& parent) const {
  return Instantiate({name_, [this](SceneObject& object) { BuildOn(object); }}, parent);
}

// Changes nothing in the widget, so one description can be built several times; a field bound with
// Into then holds the object built last.
void Widget::BuildOn(SceneObject& object) const {
  RectTransform::Of(object);
  for (const Step& step : before_) step(object);
  Mount(object, children_);
  for (const Step& step : after_) step(object);
}

void Widget::ThrowMissing(const SceneObject& object, const std::type_info& type) {
  throw std::logic_error(fmt::format("The widget {} has no {}", object.Path(), TypeName(type)));
}

void Mount(SceneObject& parent, const Widgets& widgets) {
  for (const Widget& widget : widgets) widget.MountIn(parent);
}

}  // namespace game::kit
