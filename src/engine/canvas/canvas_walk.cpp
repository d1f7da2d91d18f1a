// The walk over what the canvases show.
#include "engine/canvas/canvas_walk.h"

#include "engine/base/run_state.h"
#include "engine/canvas/canvas.h"
#include "engine/canvas/canvas_system.h"
#include "engine/scene/input.h"
#include "engine/scene/scene_object.h"

namespace engine {
namespace {

// Carries inherited state down the hierarchy one object at a time. `Enter` takes the parent's node
// by value and turns it into the child's, or gives none at a disabled canvas. `ResolveNode`
// reaches a single object by entering its ancestors from the top, while `VisitShownNodes` resolves
// each root that way and then descends depth first, parents before children.
std::optional<CanvasNode> Enter(CanvasNode node, RectTransform& transform) {
  const auto& parts = transform.GetParts();
  if (parts.canvas && !parts.canvas->IsEnabled()) return std::nullopt;

  const auto placement = transform.PlaceWithin(node.rect);
  node.transform = &transform;
  node.rect = placement.rect;
  node.toScreen = node.toScreen * placement.toParent;
  if (transform.coversScreen) {
    // Replaces the sideways limits of the column and of any mask above; the vertical ones stay.
    node.childClip.min.x = 0;
    node.childClip.max.x = static_cast<float>(Screen::Size().x);
  }
  node.clip = node.childClip;
  if (parts.mask && parts.mask->IsEnabled()) {
    // Only `childClip` shrinks, so a mask does not clip graphics on its own object.
    node.childClip = node.clip.Intersection(node.toScreen.Enclose(node.rect.Inset(parts.mask->inset)));
  }
  if (parts.canvas) node.onCanvas = true;
  // Overwrites the inherited value, so the nearest raycaster decides even when it is disabled.
  if (parts.raycaster) node.raycasterOn = parts.raycaster->IsEnabled();
  if (parts.group && parts.group->IsEnabled()) {
    node.alpha *= Clamp01(parts.group->alpha);
    node.blocksRaycasts &= parts.group->blocksRaycasts;
  }
  return node;
}

std::optional<CanvasNode> EnterFromTop(RectTransform& transform) {
  if (RectTransform* parent = transform.ParentRect()) {
    const auto outer = EnterFromTop(*parent);
    return outer ? Enter(*outer, transform) : std::nullopt;
  }
  const auto root = Canvas::RootPlacement();
  return Enter({.rect = root.rect, .toScreen = root.toParent, .childClip = Canvas::Column()}, transform);
}

void Descend(const CanvasNode& node, const std::function<bool(const CanvasNode&)>& visit) {
  if (!visit(node)) return;
  for (const auto& child : node.transform->Owner().Children()) {
    if (!child->ActiveInHierarchy()) continue;
    if (const auto inner = Enter(node, RectTransform::Of(*child))) Descend(*inner, visit);
  }
}

}  // namespace

std::optional<CanvasNode> ResolveNode(RectTransform& transform) {
  if (!transform.Owner().ActiveInHierarchy()) return std::nullopt;
  const auto node = EnterFromTop(transform);
  // The walk up does not stop at a canvas, so an object below none still gets a node and is
  // rejected here.
  return node && node->onCanvas ? node : std::nullopt;
}

void VisitShownNodes(const std::function<bool(const CanvasNode&)>& visit) {
  for (const auto& root : RunState<CanvasSystem>().Roots()) {
    if (const auto node = ResolveNode(root->GetRect())) Descend(*node, visit);
  }
}

}  // namespace engine
