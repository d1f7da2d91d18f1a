// Rasterised SVG art.
#include "engine/canvas/art_cache.h"

#include "engine/base/assets.h"
#include "engine/base/numbers.h"
#include "engine/base/strings.h"
#include "engine/canvas/atlas.h"
#include "engine/render/preparation.h"

namespace engine {
namespace {

// After this many new pixels, art that no image holds is dropped. More keeps it ready for longer, at 4 bytes a pixel.
constexpr std::size_t kPixelsBetweenDrops = 8'000'000;

// Clamping keeps each part to two digits, and alpha is left out: (1, 0.2, 0) gives #FF3300.
std::string HexCode(Colour colour) {
  const auto byte = [](float part) { return RoundToInt(Clamp01(part) * 255); };
  return fmt::format("#{:02X}{:02X}{:02X}", byte(colour.r), byte(colour.g), byte(colour.b));
}

// In one pass, so that a replacement is never itself replaced.
std::string Recolour(std::string svg, const std::vector<ColourSwap>& swaps) {
  constexpr std::size_t kCodeLength = 7;
  for (auto at = svg.find('#'); at != svg.npos; at = svg.find('#', at + 1)) {
    // Codes are compared in upper case, so #ff3300 in the file matches too. A short form such as
    // #F30 never matches, as seven characters are compared.
    const std::string code = ToUpper(std::string_view(svg).substr(at, kCodeLength));
    const auto swap = std::ranges::find(swaps, code, [](const ColourSwap& each) { return HexCode(each.from); });
    if (swap != swaps.end()) svg.replace(at, kCodeLength, HexCode(swap->to));
  }
  return svg;
}

// The largest middle part of that shape, as a picture of its own.
std::string CropToShape(const std::string& svg, Vec2 size, Vec2 shape) {
  // A 200 by 100 picture cropped to a square shape gives a part of 100 by 100 with its corner at
  // (50, 0).
  const Vec2 part = shape * std::min(size.x / shape.x, size.y / shape.y), corner = (size - part) / 2.f;
  return fmt::format(R"(<svg xmlns="http://www.w3.org/2000/svg" viewBox="{} {} {} {}">)"
                     R"(<svg width="{}" height="{}" overflow="visible">{}</svg></svg>)",
                     corner.x, corner.y, part.x, part.y, size.x, size.y, svg);
}

}  // namespace

Vec2 ArtCache::SizeOf(const std::string& sprite) {
  auto found = sizes_.find(sprite);
  if (found == sizes_.end()) found = sizes_.emplace(sprite, SvgSize(Image::SpriteFile(sprite))).first;
  return found->second;
}

std::shared_ptr<Raster> ArtCache::Get(const std::string& sprite, const std::vector<ColourSwap>& swaps, Vec2i pixels,
                                      bool cropped) {
  // The swaps are part of the key as hex codes, so colours that round to the same bytes share a
  // raster, while the same swaps in another order make a second one.
  std::string key = fmt::format("{} {}x{} {}", sprite, pixels.x, pixels.y, cropped);
  for (const ColourSwap& swap : swaps) key += HexCode(swap.from) + HexCode(swap.to);
  if (const auto found = rasters_.find(key); found != rasters_.end()) return found->second;

  const std::string file = Image::SpriteFile(sprite);
  auto raster = std::make_shared<Raster>();
  const auto rasterise = [&] {
    const std::string svg = Recolour(Assets::ReadText(file), swaps);
    raster->bitmap = RasteriseSvgText(cropped ? CropToShape(svg, SizeOf(sprite), pixels) : svg, file, pixels);
  };
  // Nothing is stored when time runs out, so a later call with the same arguments tries again.
  if (!PrepareIfTimeAllows(rasterise)) return nullptr;
  raster->opaque = std::ranges::all_of(raster->bitmap.Pixels(), [](std::uint32_t pixel) { return pixel >> 24 == 255; });

  // Widened before multiplying, so that the product is not computed in int.
  pixelsSinceDrop_ += static_cast<std::size_t>(pixels.x) * pixels.y;
  // The sweep comes before the new raster is stored, so it cannot take the one about to be
  // returned.
  if (pixelsSinceDrop_ > kPixelsBetweenDrops) DropUnused();
  return rasters_[key] = std::move(raster);
}

void ArtCache::DropUnused() {
  // A count of 1 means that the map is the only holder.
  std::erase_if(rasters_, [](const auto& entry) { return entry.second.use_count() == 1; });
  pixelsSinceDrop_ = 0;
}

}  // namespace engine
