// Flat marks on the ground: grid tiles, markers and shadows. All of them together take one draw call.
#pragma once

#include <string>

#include "engine/render/drawable.h"
#include "engine/render/sprite_names.h"

namespace engine {

// A sprite lying in its object's x-z plane, in the material's tint. It is lifted clear of the ground when drawn.
class Decal : public Drawable {
 public:
  // The name of a file in assets/sprites: "tile" (a rounded square with a brighter rim), "square", "disc", "ring", ...
  std::string sprite;
  Vec2 size;
  // Higher orders lie on top. Shadows are at 10.
  int order = 0;

  explicit Decal(std::string spriteName = std::string(EngineSprite("tile")), Vec2 decalSize = {1, 1})
      : sprite(std::move(spriteName)), size(decalSize) {}

  void Submit(DrawList& list) override;
};

// A soft round shadow at its object's position. It stays level and follows the object's scale.
class BlobShadow : public Drawable {
 public:
  static constexpr Colour kFriendRing = Colour::Hex(0x3AA0F0);
  static constexpr Colour kEnemyRing = Colour::Hex(0xF0503C);

  float radius;
  float opacity = 0.45f;
  // The base ring that shows a figure's side; transparent for none.
  Colour ringColour{1, 1, 1, 0};

  explicit BlobShadow(float shadowRadius = 0.42f) : radius(shadowRadius) {}

  void Submit(DrawList& list) override;
};

}  // namespace engine
