// A full-screen colour that fades on, fades off or flashes.
#pragma once

#include <optional>
#include <string_view>

#include "game/prelude.h"

namespace engine {
class Drawable;
}

namespace game {

NAMED_ENUM(ScreenCoverIDs, Main)

class ScreenCover : public Component {
 public:
  static constexpr float defaultFadeTime = 0.5f;
  static constexpr Colour kBlack = Colour::Hex(0x000000), kWhite = Colour::Hex(0xFFFFFF);
  static inline EnumArray<ScreenCoverIDs, Ref<ScreenCover>> Instances;

  ScreenCoverIDs id = ScreenCoverIDs::Main;
  // Has the one-second states "FadeOn", "FadeOff" and "Flash", whose ends call the two completions below.
  Ref<Animator> fadeAnim;
  // The cover itself: on the canvas, in the world, or both.
  Ref<Image> colorImage;
  Ref<engine::Drawable> colorRenderer;

  void FadeOn(float duration = defaultFadeTime, std::optional<Colour> fadeColor = {}, Action endOfFadeCallback = {});
  void FadeOff(float duration = defaultFadeTime, std::optional<Colour> fadeColor = {});
  void Flash(float duration = defaultFadeTime, std::optional<Colour> fadeColor = {});
  void CoverFadeOnComplete();
  // Hides only the image; a renderer stays as the clip has left it.
  void CoverFadeOffComplete();
  void hideComplete();

  void OnCreate() override;

 private:
  void Play(std::string_view state, float duration, std::optional<Colour> fadeColor);

  Action callbackWhenFaded_;
};

// The cover's operations in a form that a button or a clip can bind.
class TriggerScreenCover : public Component {
 public:
  ScreenCoverIDs targetId = ScreenCoverIDs::Main;
  Colour coverColor;

  void FadeOffBlack(float duration) const { Target().FadeOff(duration, ScreenCover::kBlack); }
  void FadeOffWhite(float duration) const { Target().FadeOff(duration, ScreenCover::kWhite); }
  void FadeOffColor(float duration) const { Target().FadeOff(duration, coverColor); }
  void FadeOnBlack(float duration) const { Target().FadeOn(duration, ScreenCover::kBlack); }
  void FadeOnWhite(float duration) const { Target().FadeOn(duration, ScreenCover::kWhite); }
  void FadeOnColor(float duration) const { Target().FadeOn(duration, coverColor); }
  void FadeFlashBlack(float duration) const { Target().Flash(duration, ScreenCover::kBlack); }
  void FadeFlashWhite(float duration) const { Target().Flash(duration, ScreenCover::kWhite); }
  void FadeFlashColor(float duration) const { Target().Flash(duration, coverColor); }

 private:
  ScreenCover& Target() const { return *ScreenCover::Instances[targetId]; }
};

}  // namespace game
