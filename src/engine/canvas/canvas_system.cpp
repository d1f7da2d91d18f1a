// Runs the canvases.
#include "engine/canvas/canvas_system.h"

#include "engine/canvas/canvas.h"
#include "engine/canvas/canvas_walk.h"
#include "engine/canvas/graphic.h"
#include "engine/canvas/layout_group.h"
#include "engine/canvas/painter.h"
#include "engine/render/renderer.h"

namespace engine {

// Keeps the root canvases, updates layouts after the late updates, and paints the shown graphics
// through one Painter in the overlay callback set here.
CanvasSystem::CanvasSystem() : System(Order::Canvas) { SetOverlay(std::bind_front(&CanvasSystem::Draw, this)); }

// Defined here because destroying `painter_` needs the complete Painter type.
CanvasSystem::~CanvasSystem() = default;

std::vector<Ref<Canvas>> CanvasSystem::Roots() {
  std::erase_if(roots_, [](const auto& root) { return !root || !root->IsRoot(); });
  auto sorted = roots_;
  // Stable, so roots of equal order keep the order in which they were added.
  std::ranges::stable_sort(sorted, {}, [](const auto& root) { return root->sortOrder; });
  return sorted;
}

void CanvasSystem::AfterLateUpdate() { UpdateAllLayouts(); }

void CanvasSystem::Draw(Vec2i size, const std::function<void()>& drawCameras) {
  if (!painter_) painter_ = std::make_unique<Painter>();
  painter_->Begin(size, drawCameras);
  VisitShownNodes([this](const CanvasNode& node) {
    // Skipping the children too is right because alpha can only shrink on the way down.
    if (node.alpha <= kInvisibleAlpha) return false;
    for (const auto& graphic : node.transform->GetParts().graphics) {
      if (!graphic->IsEnabled() || graphic->colour.a * node.alpha <= kInvisibleAlpha) continue;
      painter_->SetNode(node);
      graphic->Paint(*painter_, node.rect);
    }
    return true;
  });
  painter_->End();
}

}  // namespace engine
