// A picture on the canvas: SVG art, a texture or a plain colour.
#pragma once

#include <memory>
#include <string>
#include <vector>

#include "engine/canvas/graphic.h"
#include "engine/render/texture.h"

namespace engine {

class Data;
struct Raster;

// Replaces a placeholder, written "#RRGGBB" in the SVG, before the art is rasterised. Alpha is not used.
struct ColourSwap {
  Colour from, to;
  bool operator==(const ColourSwap&) const = default;
};

// Shows `texture` if there is one, else `sprite`, else a plain rectangle; `colour` tints all three.
class Image final : public Graphic {
 public:
  enum class Mode {
    Stretch,
    // Keeps the picture's shape, as large as fits.
    Fit,
    // Keeps the picture's shape and covers the rectangle; the excess is cut off.
    Cover,
    // Keeps the corners given by `slice` and stretches what lies between. Art only.
    Sliced,
    // Repeats from the bottom left. Art only.
    Tiled
  };
  // What `fillAmount` uncovers: from the left, from the bottom, or clockwise from the top.
  enum class Fill { Horizontal, Vertical, Radial };

  explicit Image(std::string spritePath = {}, Mode drawMode = Mode::Fit)
      : sprite(std::move(spritePath)), mode(drawMode) {}
  explicit Image(Colour plain) : Image() { colour = plain; }

  // The path of an SVG below assets/art, without the extension: "icons/coin".
  std::string sprite;
  std::vector<ColourSwap> swaps;
  Texture texture;

  Mode mode;
  // In the SVG's own units.
  Edges slice;
  // Canvas units for each SVG unit, when sliced or tiled.
  float artScale = 1;
  // Shifts a tiled picture, in tiles.
  Vec2 tileOffset;
  Fill fill = Fill::Horizontal;
  float fillAmount = 1;
  // Drains the colour, for something locked or unavailable.
  bool greyed = false;

  // The asset file of a sprite.
  static std::string SpriteFile(std::string_view sprite);
  // Fails on `data` unless each sprite that it names, as a text or in a list or object of them, has its file: a
  // record's misspelt picture would otherwise show as nothing, on a screen that the start never opens.
  static void RequireSprites(const Data& data);

  void Paint(Painter& painter, Rect rect) override;

 private:
  // Has the painter draw with the art, rasterised for that size in canvas units.
  void UseArt(Painter& painter, Vec2 size);
  void PaintWhole(Painter& painter, Rect rect, Vec2 pictureSize);
  void PaintSliced(Painter& painter, Rect rect, Vec2 artSize);
  void PaintTiled(Painter& painter, Rect rect, Vec2 artSize);
  // Draws as much of one piece of the picture as the fill uncovers of `whole`.
  void PaintPiece(Painter& painter, Rect whole, Rect piece, Rect source) const;

  std::shared_ptr<Raster> raster_;
  std::string rasterSprite_;
  std::vector<ColourSwap> rasterSwaps_;
  Vec2i wantedPixels_;
  std::uint64_t paintedFrame_ = 0;
};

}  // namespace engine
