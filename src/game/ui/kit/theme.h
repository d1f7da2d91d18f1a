// The interface's colours and measures, in canvas units.
#pragma once

#include "game/prelude.h"

namespace game::theme {

inline constexpr Colour kInk = Colour::Hex(0x26204A);
inline constexpr Colour kPaper = Colour::Hex(0xFFF6E3);
inline constexpr Colour kSky = Colour::Hex(0x3AA0F0);
inline constexpr Colour kGo = Colour::Hex(0x5CC93B);
inline constexpr Colour kCoin = Colour::Hex(0xFFC428);
inline constexpr Colour kGem = Colour::Hex(0xE655C8);
inline constexpr Colour kDanger = Colour::Hex(0xF0503C);
inline constexpr Colour kNormal = Colour::Hex(0x6FB7E8);
inline constexpr Colour kEpic = Colour::Hex(0xA45CF0);
inline constexpr Colour kLegendary = Colour::Hex(0xFF9F1C);

inline constexpr Colour kWhite = Colour::Hex(0xFFFFFF);
inline constexpr Colour kClear = Colour::Hex(0xFFFFFF, 0);
// A hollow in paper; the bars' chrome; the wallpaper of whole screens; whatever is locked or off.
inline constexpr Colour kSand = Colour::Hex(0xF3E2BF);
inline constexpr Colour kNavy = Colour::Hex(0x353B86);
inline constexpr Colour kWall = Colour::Hex(0x2F6FD0);
inline constexpr Colour kMuted = Colour::Hex(0x9C9AB8);
// The wallpaper behind a prize; whatever a rewarded ad pays for.
inline constexpr Colour kStage = Colour::Hex(0x5A3FC0);
inline constexpr Colour kAd = kEpic;
// Behind light text that lies over a picture.
inline constexpr Colour kShade = kInk.WithAlpha(0.72f);

// The room that screens leave for the currency bar, the tab bar and the window's sides.
inline constexpr float kTopBar = 150, kTabBar = 210, kMargin = 36;
inline constexpr float kGap = 24;
inline constexpr float kTouchSize = 112;
inline constexpr float kButtonHeight = 140;
inline constexpr Vec2 kPrimaryButton{560, 170};
inline constexpr float kDialogWidth = 920;

// The deeper shade of a colour, for a lip or a hollow's edge. Warm colours stay warm.
inline Colour Deeper(Colour colour) {
  const auto deepen = [](float part) { return 0.84f * std::pow(part, 1.45f); };
  return {deepen(colour.r), deepen(colour.g), deepen(colour.b), colour.a};
}

}  // namespace game::theme
