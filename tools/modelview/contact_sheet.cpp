// Labelled pictures of one size, laid out in rows.
#include "contact_sheet.h"

#include <cairo.h>

namespace modelview {

using namespace engine;

Bitmap MakeContactSheet(const std::vector<Cell>& cells, int columns) {
  constexpr int kGap = 3, kLabelHeight = 18;
  const int count = static_cast<int>(cells.size());
  columns = std::min(columns, count);
  const Vec2i picture = cells.front().picture.Size(), pitch = picture + Vec2i{kGap, kLabelHeight};
  Bitmap sheet(pitch * Vec2i{columns, (count + columns - 1) / columns});
  sheet.Fill(Colour::Hex(0x26204A));
  for (int i = 0; i < count; ++i) {
    const Vec2i corner = pitch * Vec2i{i % columns, i / columns};
    sheet.Draw(cells[i].picture, corner);
    sheet.Paint([&](cairo_t* cairo) {
      cairo_set_source_rgb(cairo, 1, 1, 1);
      cairo_set_font_size(cairo, 12);
      cairo_move_to(cairo, corner.x + kGap, corner.y + picture.y + 13);
      cairo_show_text(cairo, cells[i].label.c_str());
    });
  }
  return sheet;
}

}  // namespace modelview
