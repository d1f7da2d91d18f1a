// A picture in memory, and the ways in and out of one.
#include "engine/render/bitmap.h"

#include <cairo.h>
#include <librsvg/rsvg.h>

#include <memory>

#include "engine/base/assets.h"
#include "engine/base/files.h"
#include "engine/base/strings.h"
#include "engine/render/svg_markup.h"

namespace engine {
namespace {

using CairoSurface = std::unique_ptr<cairo_surface_t, decltype(&cairo_surface_destroy)>;
using SvgHandle = std::unique_ptr<RsvgHandle, decltype(&g_object_unref)>;

// Cairo has no read-only surfaces, hence the cast.
CairoSurface SurfaceOf(const Bitmap& bitmap) {
  auto* bytes = reinterpret_cast<unsigned char*>(const_cast<std::uint32_t*>(bitmap.Pixels().data()));
  const Vec2i size = bitmap.Size();
  // The surface borrows the bitmap's pixels and copies nothing, so the bitmap must outlive it and
  // keep its size meanwhile. A row takes size.x * 4 bytes, with no padding.
  return {cairo_image_surface_create_for_data(bytes, CAIRO_FORMAT_ARGB32, size.x, size.y, size.x * 4),
          cairo_surface_destroy};
}

// Never returns an empty handle: a failed parse becomes an AssetError that begins with `source`.
SvgHandle ParseSvg(std::string_view text, std::string_view source) {
  GError* error = nullptr;
  SvgHandle svg(rsvg_handle_new_from_data(reinterpret_cast<const guint8*>(text.data()), text.size(), &error),
                g_object_unref);
  if (svg) return svg;
  // The text is copied out first, since freeing the error frees its message too.
  const std::string reason(Trim(error->message));
  g_error_free(error);
  throw AssetError(fmt::format("{}: {}", source, reason));
}

}  // namespace

// Negative sides count as 0. The pixels are sized from the clamped size_, which is initialised
// first, and start as 0, which is transparent.
Bitmap::Bitmap(Vec2i size) : size_(glm::max(size, 0)), pixels_(static_cast<std::size_t>(size_.x) * size_.y) {}

// Undoes the premultiplication: 0x80400000 has an alpha of about 0.5 and a stored red of about
// 0.25, which gives a red of 0.5. An index past the last pixel throws std::out_of_range.
Colour Bitmap::At(int x, int y) const {
  const std::uint32_t pixel = pixels_.at(static_cast<std::size_t>(y) * size_.x + x);
  const float alpha = static_cast<float>(pixel >> 24) / 255;
  // Nothing can be divided by an alpha of 0, and the colour is lost anyway.
  if (alpha == 0) return {0, 0, 0, 0};
  const Colour stored = Colour::Hex(pixel);
  return {stored.r / alpha, stored.g / alpha, stored.b / alpha, alpha};
}

void Bitmap::Fill(Colour colour) {
  Paint([colour](cairo_t* cairo) {
    // Replaces the pixels, alpha included. Cairo's default would blend, and a transparent fill
    // would then change nothing.
    cairo_set_operator(cairo, CAIRO_OPERATOR_SOURCE);
    cairo_set_source_rgba(cairo, colour.r, colour.g, colour.b, colour.a);
    cairo_paint(cairo);
  });
}

void Bitmap::Draw(const Bitmap& source, Vec2i position) {
  Paint([&](cairo_t* cairo) {
    // Cairo keeps its own reference to the surface, so the temporary may go before the paint. The
    // pixels still belong to `source`.
    cairo_set_source_surface(cairo, SurfaceOf(source).get(), position.x, position.y);
    cairo_paint(cairo);
  });
}

void Bitmap::Paint(const std::function<void(_cairo*)>& paint) {
  // Declared before the context, so it is released after it. Both are released even if `paint`
  // throws, as RasteriseSvgText does.
  const CairoSurface surface = SurfaceOf(*this);
  const std::unique_ptr<cairo_t, decltype(&cairo_destroy)> cairo(cairo_create(surface.get()), cairo_destroy);
  paint(cairo.get());
  // Makes sure that pending drawing has reached the pixels before anyone reads them.
  cairo_surface_flush(surface.get());
}

bool Bitmap::SavePng(const std::filesystem::path& file) const {
  std::error_code error;
  auto out = OpenFile::Open(file, FileAccess::Replace, error);
  if (!out) return false;
  // Cairo takes a plain function, so the lambda captures nothing and gets the file through its
  // first argument. Write returns an error that is truthy on failure, hence the swapped look of
  // the result.
  const auto write = [](void* into, const unsigned char* bytes, unsigned int length) {
    const auto written = static_cast<OpenFile*>(into)->Write({reinterpret_cast<const char*>(bytes), length});
    return written ? CAIRO_STATUS_WRITE_ERROR : CAIRO_STATUS_SUCCESS;
  };
  return cairo_surface_write_to_png_stream(SurfaceOf(*this).get(), write, &out) == CAIRO_STATUS_SUCCESS;
}

Vec2 SvgSize(std::string_view path) {
  const std::string text = Assets::ReadText(path);
  // A file that the loader could not draw throws here too, not only its root.
  ParseSvg(text, path);
  return SvgMarkupSize(text, path);
}

void CheckSvg(std::string_view path) { CheckSvgMarkup(Assets::ReadText(path), fmt::format("assets/{}", path)); }

Bitmap RasteriseSvg(std::string_view path, Vec2i size) { return RasteriseSvgText(Assets::ReadText(path), path, size); }

Bitmap RasteriseSvgText(std::string_view text, std::string_view source, Vec2i size) {
  const SvgHandle svg = ParseSvg(text, source);
  const Vec2 natural = SvgMarkupSize(text, source);
  Bitmap bitmap(size);
  // Comes after the parse, so a malformed SVG throws even when no pixels are wanted.
  if (bitmap.Empty()) return bitmap;
  bitmap.Paint([&](cairo_t* cairo) {
    const RsvgRectangle viewport{0, 0, natural.x, natural.y};
    // Each axis is scaled on its own: a 32 by 16 picture drawn into 64 by 64 grows 2 times across
    // and 4 times down.
    cairo_scale(cairo, size.x / viewport.width, size.y / viewport.height);
    if (!rsvg_handle_render_document(svg.get(), cairo, &viewport, nullptr)) {
      throw AssetError(fmt::format("{}: cannot be drawn", source));
    }
  });
  return bitmap;
}

}  // namespace engine
