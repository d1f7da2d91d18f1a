// Labelled pictures of one size, laid out in rows.
#pragma once

#include <string>
#include <vector>

#include "engine/render/bitmap.h"

namespace modelview {

struct Cell {
  engine::Bitmap picture;
  std::string label;
};

engine::Bitmap MakeContactSheet(const std::vector<Cell>& cells, int columns);
// A PNG file, scaled to the width.
engine::Bitmap ReadPicture(const std::string& file, int width);

}  // namespace modelview
