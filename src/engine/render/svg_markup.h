// What an SVG's markup says before it is drawn, read through once at a small part of what a full parse costs.
#pragma once

#include <string_view>

#include "engine/base/math.h"

namespace engine {

// These throw an AssetError that starts with `source`.

// Refuses what the loader would refuse, and what would take it seconds to draw: text that is not well-formed XML, an
// entity, a root that is no <svg> or whose size SvgMarkupSize refuses, and <use> elements that copy themselves or
// multiply past what a picture may hold.
void CheckSvgMarkup(std::string_view text, std::string_view source);

// The size of the picture in pixels: its root's view box, or else its width and height. This is the one reading of it,
// for the check and the loader alike. Reads no further than the root.
Vec2 SvgMarkupSize(std::string_view text, std::string_view source);

}  // namespace engine
