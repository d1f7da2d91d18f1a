// A picture in memory, and the ways in and out of one: SVG, Cairo and PNG.
#pragma once

#include <cstdint>
#include <filesystem>
#include <functional>
#include <string_view>
#include <vector>

#include "engine/base/math.h"

struct _cairo;

namespace engine {

// Pixels are 0xAARRGGBB with premultiplied alpha, top row first.
class Bitmap {
 public:
  Bitmap() = default;
  // Fully transparent.
  explicit Bitmap(Vec2i size);

  Vec2i Size() const { return size_; }
  bool Empty() const { return pixels_.empty(); }
  std::vector<std::uint32_t>& Pixels() { return pixels_; }
  const std::vector<std::uint32_t>& Pixels() const { return pixels_; }
  // From the top left, with straight alpha.
  Colour At(int x, int y) const;

  void Fill(Colour colour);
  // Blends `source` over this one, with its top left corner at `position`.
  void Draw(const Bitmap& source, Vec2i position);
  // Hands `paint` a cairo_t that draws into these pixels.
  void Paint(const std::function<void(_cairo*)>& paint);

  // Never into a folder, pipe or device in the file's place.
  [[nodiscard]] bool SavePng(const std::filesystem::path& file) const;

 private:
  Vec2i size_;
  std::vector<std::uint32_t> pixels_;
};

// These take an asset's path, such as "art/coin.svg", and throw an AssetError for a missing or malformed file.

// The size of its view box, or else its width and height.
Vec2 SvgSize(std::string_view path);
// Refuses what the loader would, or could take seconds to draw (CheckSvgMarkup). It only reads the markup, at a small
// part of what a full parse costs.
void CheckSvg(std::string_view path);
// Stretched to fill `size`.
Bitmap RasteriseSvg(std::string_view path, Vec2i size);
// The same from the text of an SVG; `source` names it in errors.
Bitmap RasteriseSvgText(std::string_view svg, std::string_view source, Vec2i size);

}  // namespace engine
