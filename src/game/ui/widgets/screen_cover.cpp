// A full-screen colour that fades on, fades off or flashes.
#include "game/ui/widgets/screen_cover.h"

#include "engine/animation/animator.h"
#include "engine/canvas/image.h"
#include "engine/render/drawable.h"

namespace game {

// Each cover registers under its id, which must be unique, and starts hidden. FadeOn, FadeOff and
// Flash all go through Play, which shows and colours the cover and starts an Animator state; the
// clips' ends then call the completions.
void ScreenCover::OnCreate() {
  if (Instances[id]) throw std::logic_error("ScreenCover singleton already created!");
  Instances[id] = this;
  hideComplete();
}

void ScreenCover::FadeOn(float duration, std::optional<Colour> fadeColor, Action endOfFadeCallback) {
  // Replaces a callback still waiting from an earlier fade, which then never runs.
  callbackWhenFaded_ = std::move(endOfFadeCallback);
  Play("FadeOn", duration, fadeColor);
}

void ScreenCover::FadeOff(float duration, std::optional<Colour> fadeColor) { Play("FadeOff", duration, fadeColor); }

void ScreenCover::Flash(float duration, std::optional<Colour> fadeColor) { Play("Flash", duration, fadeColor); }

void ScreenCover::Play(std::string_view state, float duration, std::optional<Colour> fadeColor) {
  if (colorImage) {
    colorImage->SetEnabled(true);
    colorImage->colour = fadeColor.value_or(kBlack);
  }
  if (colorRenderer) {
    colorRenderer->SetEnabled(true);
    colorRenderer->material.tint = fadeColor.value_or(kBlack);
  }
  fadeAnim->Play(state);
  // The clips last one second, so a duration of 0.5 plays at speed 2. The duration must be above
  // zero.
  fadeAnim->speed = 1 / duration;
}

void ScreenCover::CoverFadeOnComplete() {
  // Emptied before the call, so the callback can start another FadeOn with its own callback
  // without losing it.
  if (const Action callback = std::exchange(callbackWhenFaded_, {})) callback();
}

void ScreenCover::CoverFadeOffComplete() {
  if (colorImage) colorImage->SetEnabled(false);
}

void ScreenCover::hideComplete() {
  CoverFadeOffComplete();
  if (colorRenderer) colorRenderer->SetEnabled(false);
}

}  // namespace game
