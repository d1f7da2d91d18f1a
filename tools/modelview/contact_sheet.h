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

}  // namespace modelview
