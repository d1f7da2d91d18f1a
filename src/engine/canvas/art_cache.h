// SVG art, rasterised once for each size and colouring in which it is shown.
#pragma once

#include <map>
#include <memory>
#include <string>
#include <vector>

#include "engine/canvas/image.h"

namespace engine {

class ArtCache {
 public:
  // In the SVG's own units.
  Vec2 SizeOf(const std::string& sprite);
  // The art is stretched to `pixels`, or if `cropped` keeps its shape and loses what sticks out.
  // None if it is new and the frame has no time left to rasterise it.
  std::shared_ptr<Raster> Get(const std::string& sprite, const std::vector<ColourSwap>& swaps, Vec2i pixels,
                              bool cropped);

 private:
  void DropUnused();

  std::map<std::string, Vec2> sizes_;
  std::map<std::string, std::shared_ptr<Raster>> rasters_;
  std::size_t pixelsSinceDrop_ = 0;
};

}  // namespace engine
