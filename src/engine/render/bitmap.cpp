// A picture in memory, and the ways in and out of one.
#include "engine/render/bitmap.h"

#include <cairo.h>
#include <librsvg/rsvg.h>
#include <libxml/parser.h>

#include <memory>

#include "engine/base/assets.h"
#include "engine/base/files.h"
#include "engine/base/strings.h"

namespace engine {
namespace {

using CairoSurface = std::unique_ptr<cairo_surface_t, decltype(&cairo_surface_destroy)>;
using SvgHandle = std::unique_ptr<RsvgHandle, decltype(&g_object_unref)>;

// Cairo has no read-only surfaces, hence the cast.
CairoSurface SurfaceOf(const Bitmap& bitmap) {
  auto* bytes = reinterpret_cast<unsigned char*>(const_cast<std::uint32_t*>(bitmap.Pixels().data()));
  const Vec2i size = bitmap.Size();
  return {cairo_image_surface_create_for_data(bytes, CAIRO_FORMAT_ARGB32, size.x, size.y, size.x * 4),
          cairo_surface_destroy};
}

SvgHandle ParseSvg(std::string_view text, std::string_view source) {
  GError* error = nullptr;
  SvgHandle svg(rsvg_handle_new_from_data(reinterpret_cast<const guint8*>(text.data()), text.size(), &error),
                g_object_unref);
  if (svg) return svg;
  const std::string reason(Trim(error->message));
  g_error_free(error);
  throw AssetError(fmt::format("{}: {}", source, reason));
}

Vec2 SizeOf(RsvgHandle& svg, std::string_view source) {
  gboolean hasViewBox = false;
  RsvgRectangle box{};
  rsvg_handle_get_intrinsic_dimensions(&svg, nullptr, nullptr, nullptr, nullptr, &hasViewBox, &box);
  if (!hasViewBox) rsvg_handle_get_intrinsic_size_in_pixels(&svg, &box.width, &box.height);
  if (box.width <= 0 || box.height <= 0) throw AssetError(fmt::format("{}: needs a viewBox", source));
  return {box.width, box.height};
}

}  // namespace

Bitmap::Bitmap(Vec2i size) : size_(glm::max(size, 0)), pixels_(static_cast<std::size_t>(size_.x) * size_.y) {}

Colour Bitmap::At(int x, int y) const {
  const std::uint32_t pixel = pixels_.at(static_cast<std::size_t>(y) * size_.x + x);
  const float alpha = static_cast<float>(pixel >> 24) / 255;
  if (alpha == 0) return {0, 0, 0, 0};
  const Colour stored = Colour::Hex(pixel);
  return {stored.r / alpha, stored.g / alpha, stored.b / alpha, alpha};
}

void Bitmap::Fill(Colour colour) {
  Paint([colour](cairo_t* cairo) {
    cairo_set_operator(cairo, CAIRO_OPERATOR_SOURCE);
    cairo_set_source_rgba(cairo, colour.r, colour.g, colour.b, colour.a);
    cairo_paint(cairo);
  });
}

void Bitmap::Draw(const Bitmap& source, Vec2i position) {
  Paint([&](cairo_t* cairo) {
    cairo_set_source_surface(cairo, SurfaceOf(source).get(), position.x, position.y);
    cairo_paint(cairo);
  });
}

void Bitmap::Paint(const std::function<void(_cairo*)>& paint) {
  const CairoSurface surface = SurfaceOf(*this);
  const std::unique_ptr<cairo_t, decltype(&cairo_destroy)> cairo(cairo_create(surface.get()), cairo_destroy);
  paint(cairo.get());
  cairo_surface_flush(surface.get());
}

bool Bitmap::SavePng(const std::filesystem::path& file) const {
  std::error_code error;
  auto out = OpenFile::Open(file, FileAccess::Replace, error);
  if (!out) return false;
  const auto write = [](void* into, const unsigned char* bytes, unsigned int length) {
    const auto written = static_cast<OpenFile*>(into)->Write({reinterpret_cast<const char*>(bytes), length});
    return written ? CAIRO_STATUS_WRITE_ERROR : CAIRO_STATUS_SUCCESS;
  };
  return cairo_surface_write_to_png_stream(SurfaceOf(*this).get(), write, &out) == CAIRO_STATUS_SUCCESS;
}

Vec2 SvgSize(std::string_view path) { return SizeOf(*ParseSvg(Assets::ReadText(path), path), path); }

void CheckSvg(std::string_view path) {
  const std::string text = Assets::ReadText(path);
  // Only the root's name and attributes matter, so the markup is read through without building its tree, which costs
  // more than three times as much.
  struct Root {
    std::string name;
    bool sized = false;
  } root;
  xmlSAXHandler reader{};
  reader.initialized = XML_SAX2_MAGIC;
  reader.startElementNs = [](void* context, const xmlChar* name, const xmlChar*, const xmlChar*, int, const xmlChar**,
                             int attributeCount, int, const xmlChar** attributes) {
    Root& root = *static_cast<Root*>(context);
    if (!root.name.empty()) return;
    root.name = reinterpret_cast<const char*>(name);
    bool width = false, height = false;
    // Five entries each: the name, its prefix and namespace, and where its value starts and ends.
    for (int i = 0; i < attributeCount; ++i) {
      const std::string_view attribute(reinterpret_cast<const char*>(attributes[i * 5]));
      root.sized |= attribute == "viewBox";
      width |= attribute == "width";
      height |= attribute == "height";
    }
    root.sized |= width && height;
  };
  // Kept quiet: the context's last error names the first fault.
  reader.serror = [](void*, xmlError*) {};
  const std::unique_ptr<xmlParserCtxt, decltype(&xmlFreeParserCtxt)> parser(
      xmlCreatePushParserCtxt(&reader, &root, nullptr, 0, nullptr), xmlFreeParserCtxt);
  if (!parser) throw AssetError(fmt::format("assets/{}: no memory to read it", path));
  xmlCtxtUseOptions(parser.get(), XML_PARSE_NONET | XML_PARSE_NOERROR | XML_PARSE_NOWARNING);
  xmlParseChunk(parser.get(), text.data(), static_cast<int>(text.size()), 1);
  if (!parser->wellFormed) {
    const xmlError* error = xmlCtxtGetLastError(parser.get());
    throw AssetError(
        fmt::format("assets/{}: line {}: {}", path, error ? error->line : 0, error ? Trim(error->message) : "not XML"));
  }
  if (root.name != "svg") throw AssetError(fmt::format("assets/{}: the root element is not <svg>", path));
  if (!root.sized) throw AssetError(fmt::format("assets/{}: needs a viewBox", path));
}

Bitmap RasteriseSvg(std::string_view path, Vec2i size) { return RasteriseSvgText(Assets::ReadText(path), path, size); }

Bitmap RasteriseSvgText(std::string_view text, std::string_view source, Vec2i size) {
  const SvgHandle svg = ParseSvg(text, source);
  const Vec2 natural = SizeOf(*svg, source);
  Bitmap bitmap(size);
  if (bitmap.Empty()) return bitmap;
  bitmap.Paint([&](cairo_t* cairo) {
    const RsvgRectangle viewport{0, 0, natural.x, natural.y};
    cairo_scale(cairo, size.x / viewport.width, size.y / viewport.height);
    if (!rsvg_handle_render_document(svg.get(), cairo, &viewport, nullptr)) {
      throw AssetError(fmt::format("{}: cannot be drawn", source));
    }
  });
  return bitmap;
}

}  // namespace engine
