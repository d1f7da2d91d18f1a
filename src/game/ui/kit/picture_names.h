// The pictures that the code shows, in one list, so that the start can refuse a missing one before any screen needs it.
#pragma once

#include <algorithm>
#include <array>
#include <string>
#include <string_view>

namespace game {

// Paths below assets/art, without ".svg". A picture that only a record names is checked by its reader instead.
inline constexpr std::array kCodePictures = std::to_array<std::string_view>({
    "cards/epic",          "cards/legendary",   "cards/locked",      "cards/normal",     "icons/ad",
    "icons/arrow_left",    "icons/arrow_right", "icons/back",        "icons/bell",       "icons/boss",
    "icons/broom",         "icons/bug",         "icons/card",        "icons/cards",      "icons/challenge_mountain",
    "icons/challenges",    "icons/check",       "icons/chest_basic", "icons/chest_epic", "icons/chest_idle",
    "icons/chest_kingdom", "icons/clover",      "icons/coin",        "icons/coins_1",    "icons/coins_2",
    "icons/coins_3",       "icons/collection",  "icons/credits",     "icons/cross",      "icons/crown",
    "icons/energy",        "icons/exclamation", "icons/gem",         "icons/gems_2",     "icons/gems_3",
    "icons/gems_4",        "icons/gift",        "icons/hand",        "icons/haptics",    "icons/heart",
    "icons/home",          "icons/language",    "icons/leaderboard", "icons/lock",       "icons/mail",
    "icons/merge",         "icons/missions",    "icons/music",       "icons/pack_super", "icons/pause",
    "icons/perk",          "icons/plus",        "icons/pvp",         "icons/question",   "icons/restore",
    "icons/sell",          "icons/settings",    "icons/share",       "icons/shield",     "icons/sound",
    "icons/speed",         "icons/star",        "icons/store",       "icons/sword",      "icons/swords",
    "icons/ticket",        "icons/timer",       "icons/toybox",      "icons/trophy",     "icons/upload",
    "icons/vip",           "icons/wheel",       "icons/windup_key",  "icons/wound_down", "kit/bar_fill",
    "kit/button",          "kit/card",          "kit/disc",          "kit/glow",         "kit/nothing",
    "kit/plate",           "kit/rays",          "kit/ribbon",        "kit/twinkle",      "kit/vignette",
    "kit/wallpaper",       "kit/well",          "store/awning",      "store/burst",      "title/backdrop",
    "title/logo",          "wheel/face",        "wheel/pointer",     "wheel/rim",
});

// Never defined: a constant evaluation that reaches it fails the build.
void PictureIsNotInCodePictures();

// A picture that the code names. A literal must be one of kCodePictures, or the build fails, so that the start's check
// of that list covers every picture the code can show.
class PictureName {
 public:
  // None, where a picture may be left out.
  constexpr PictureName() = default;
  consteval PictureName(const char* path) : path_(path) {
    if (std::ranges::find(kCodePictures, path_) == kCodePictures.end()) PictureIsNotInCodePictures();
  }

  constexpr std::string_view Path() const { return path_; }
  constexpr bool Empty() const { return path_.empty(); }
  operator std::string() const { return std::string(path_); }

 private:
  std::string_view path_;
};

}  // namespace game

namespace game {

// The sprites below assets/sprites, without ".svg", that the game draws on the ground; the engine's own are in
// kEngineSprites.
inline constexpr std::array kCodeSprites = std::to_array<std::string_view>({"tile"});

// Never defined: a constant evaluation that reaches it fails the build.
void SpriteIsNotInCodeSprites();

// A sprite that the game names: a literal must be one of kCodeSprites, or the build fails.
class SpriteName {
 public:
  consteval SpriteName(const char* name) : name_(name) {
    if (std::ranges::find(kCodeSprites, name_) == kCodeSprites.end()) SpriteIsNotInCodeSprites();
  }

  constexpr std::string_view Name() const { return name_; }
  operator std::string() const { return std::string(name_); }

 private:
  std::string_view name_;
};

}  // namespace game
