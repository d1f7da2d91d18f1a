// Runs the canvases: pointer events at the start of the frame, layout after the late updates, and drawing.
#pragma once

#include <functional>
#include <memory>
#include <vector>

#include "engine/canvas/pointer_dispatcher.h"
#include "engine/scene/system.h"

namespace engine {

class Canvas;
class Painter;

class CanvasSystem final : public System {
 public:
  CanvasSystem();
  ~CanvasSystem() override;

  void AddRoot(Canvas& canvas) { roots_.emplace_back(canvas); }
  // In drawing order.
  std::vector<Ref<Canvas>> Roots();
  PointerDispatcher& Dispatcher() { return dispatcher_; }

  void BeginFrame() override { dispatcher_.Dispatch(); }
  void AfterLateUpdate() override;

 private:
  void Draw(Vec2i size, const std::function<void()>& drawCameras);

  std::vector<Ref<Canvas>> roots_;
  PointerDispatcher dispatcher_;
  // Made at the first draw, so that a run which never draws needs no graphics context.
  std::unique_ptr<Painter> painter_;
};

}  // namespace engine
