// Swallows all input while a purchase runs.
#include "game/ui/widgets/fullscreen_blocker.h"

#include "engine/canvas/canvas.h"
#include "game/core/async/coroutine_extensions.h"

namespace game {

// The static calls act on one shared instance, set on creation, by switching its Canvas on and
// off; the blocker starts switched off.
void FullscreenBlocker::OnCreate() {
  canvas_ = Owner().Get<Canvas>();
  instance = this;
  Disable();
}

bool FullscreenBlocker::Enabled() { return instance && instance->canvas_->IsEnabled(); }

void FullscreenBlocker::Enable() {
  if (!instance) return;
  // Drops a DisableAfterFrame still waiting on this component, which would otherwise lift the new
  // block a frame later.
  instance->StopAllRoutines();
  instance->canvas_->SetEnabled(true);
}

void FullscreenBlocker::Disable() {
  if (instance) instance->canvas_->SetEnabled(false);
}

void FullscreenBlocker::DisableAfterFrame() {
  if (instance) CoroutineExtensions::NextFrame(*instance, Disable);
}

}  // namespace game
