// Changes one part of the colour of an image or a sprite, and keeps the rest.
#pragma once

#include "engine/canvas/graphic.h"
#include "engine/render/drawable.h"

namespace engine {

inline void SetAlpha(Graphic& image, float alpha) { image.colour.a = alpha; }
inline void SetAlpha(Drawable& sprite, float alpha) { sprite.material.tint.a = alpha; }
inline void SetColorOnly(Drawable& sprite, Colour colour) {
  sprite.material.tint = colour.WithAlpha(sprite.material.tint.a);
}

}  // namespace engine
