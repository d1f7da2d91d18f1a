// Labelled pictures of one size, laid out in rows.
#include "contact_sheet.h"

#include <cairo.h>

#include <memory>

#include "engine/base/log.h"

namespace modelview {

using namespace engine;

// Needs at least one cell, and takes the first picture's size for the whole grid.
Bitmap MakeContactSheet(const std::vector<Cell>& cells, int columns) {
  constexpr int kGap = 3, kLabelHeight = 18;
  const int count = static_cast<int>(cells.size());
  columns = std::min(columns, count);
  const Vec2i picture = cells.front().picture.Size(), pitch = picture + Vec2i{kGap, kLabelHeight};
  // Rounds the rows up: 14 cells in 6 columns give (14 + 5) / 6 = 3 rows.
  Bitmap sheet(pitch * Vec2i{columns, (count + columns - 1) / columns});
  sheet.Fill(Colour::Hex(0x26204A));
  for (int i = 0; i < count; ++i) {
    const Vec2i corner = pitch * Vec2i{i % columns, i / columns};
    sheet.Draw(cells[i].picture, corner);
    sheet.Paint([&](cairo_t* cairo) {
      cairo_set_source_rgb(cairo, 1, 1, 1);
      cairo_set_font_size(cairo, 12);
      // Cairo places text by its baseline, so 13 of the strip's 18 pixels lie above it and 5 are
      // left for descenders.
      cairo_move_to(cairo, corner.x + kGap, corner.y + picture.y + 13);
      cairo_show_text(cairo, cells[i].label.c_str());
    });
  }
  return sheet;
}

Bitmap ReadPicture(const std::string& file, int width) {
  const std::unique_ptr<cairo_surface_t, decltype(&cairo_surface_destroy)> png(
      cairo_image_surface_create_from_png(file.c_str()), &cairo_surface_destroy);
  // Cairo reports a failed load through the surface's status, not by a null pointer.
  if (cairo_surface_status(png.get()) != CAIRO_STATUS_SUCCESS) throw FatalError("Cannot read " + file);
  const double scale = static_cast<double>(width) / cairo_image_surface_get_width(png.get());
  Bitmap picture({width, static_cast<int>(cairo_image_surface_get_height(png.get()) * scale)});
  picture.Paint([&](cairo_t* cairo) {
    // The scale must come before the source, which is fixed to the coordinates in force when it is
    // set. The filter belongs to that source, so it comes after.
    cairo_scale(cairo, scale, scale);
    cairo_set_source_surface(cairo, png.get(), 0, 0);
    cairo_pattern_set_filter(cairo_get_source(cairo), CAIRO_FILTER_BEST);
    cairo_paint(cairo);
  });
  return picture;
}

}  // namespace modelview
