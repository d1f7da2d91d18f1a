// Tinted quads from the one atlas of assets/sprites, drawn in a single call.
#pragma once

#include <array>
#include <string_view>
#include <vector>

#include "engine/render/view.h"

namespace engine {

class SpriteBatch {
 public:
  // Top left, top right, bottom right, bottom left.
  using Corners = std::array<Vec3, 4>;

  static bool HasSprite(std::string_view sprite);
  // The names of all sprites, sorted.
  static std::vector<std::string_view> Sprites();
  static Corners CornersAround(Vec3 centre, Vec3 halfRight, Vec3 halfUp);

  // Lower orders are drawn first.
  void Add(std::string_view sprite, const Corners& corners, Colour colour, float order, bool additive = false);
  void Draw(const View& view);
  // Makes the atlas, and draws nothing with it.
  static void WarmUp();

 private:
  struct Quad {
    int cell;
    Corners corners;
    // Premultiplied, so an alpha of 0 adds light.
    Vec4 colour;
    float order;
  };

  std::vector<Quad> quads_;
};

}  // namespace engine
