// One look of a model as a single list of triangles.
#include "engine/render/baked_model.h"

#include <limits>

#include "engine/render/model.h"

namespace engine {
namespace {

// A piece with its triangles in the model's space.
struct Placed {
  const Piece* piece;
  Surface surface;
  Mat4 toShape;
  // The tolerance in the shape's own space.
  float tolerance;
  Vec3 centre;
  float radius = 0;
};

// Tessellates the piece in its shape's own space, then moves positions and normals into the
// model's space. The inverse transform is kept so that FindBuried can take a point of another
// piece back into this shape's space.
Placed Place(const Piece& piece, float tolerance) {
  const glm::mat3 linear(piece.transform);
  // A longer axis magnifies the error, so the tolerance shrinks by the longest one: with a scale
  // of 2 along x, 0.01 becomes 0.005 here, which x stretches back to 0.01.
  tolerance /= std::max({glm::length(linear[0]), glm::length(linear[1]), glm::length(linear[2])});
  Placed placed{&piece, Tessellate(piece.shape, tolerance), glm::inverse(piece.transform), tolerance,
                piece.transform[3]};

  Surface& surface = placed.surface;
  for (Vec3& position : surface.positions) {
    position = piece.transform * Vec4(position, 1);
    // The radius is measured from the piece's origin, not from the middle of its triangles, so the
    // sphere can be loose but holds each vertex.
    placed.radius = std::max(placed.radius, glm::distance(position, placed.centre));
  }
  // The inverse transpose keeps normals at right angles to the surface under uneven scaling. It
  // changes their length, hence the normalize.
  const glm::mat3 forNormals = glm::transpose(glm::inverse(linear));
  for (Vec3& normal : surface.normals) normal = glm::normalize(forNormals * normal);
  // A mirroring transform turns triangles inside out. Reversing the whole list flips each one and
  // keeps the groups of three: 0 1 2 3 4 5 becomes 5 4 3 2 1 0.
  if (glm::determinant(linear) < 0) std::ranges::reverse(surface.indices);
  return placed;
}

// For each vertex, one bit for each neighbouring piece that it lies inside.
std::vector<std::uint64_t> FindBuried(const Placed& placed, const std::vector<Placed>& all) {
  const auto& positions = placed.surface.positions;
  std::vector<std::uint64_t> buried(positions.size());
  std::uint64_t bit = 1;
  for (const Placed& other : all) {
    if (&other == &placed || other.piece->bone != placed.piece->bone) continue;
    // Spheres that do not touch cannot bury anything, and such a piece uses up no bit.
    if (glm::distance(other.centre, placed.centre) > other.radius + placed.radius) continue;
    for (std::size_t i = 0; i < positions.size(); ++i) {
      // The cheap sphere test spares most far vertices the transform and the exact test.
      if (SqrLength(positions[i] - other.centre) > other.radius * other.radius) continue;
      if (Encloses(other.piece->shape, other.toShape * Vec4(positions[i], 1), other.tolerance * 2)) buried[i] |= bit;
    }
    // After 64 neighbours the bit is shifted out and becomes 0. Later neighbours are ignored,
    // which only leaves some hidden triangles in.
    if ((bit <<= 1) == 0) break;
  }
  return buried;
}

// The weights add up to 1, so white has a light of 1 and blends with the brighter ember, black
// with the darker. Bake replaces the alpha afterwards.
Colour EnemyColour(Colour colour) {
  const float light = colour.r * 0.3f + colour.g * 0.55f + colour.b * 0.15f;
  const Colour ember = Lerp(Colour::Hex(0x2A0F2C), Colour::Hex(0xD8384C), light);
  return Lerp({colour.r * 0.86f, colour.g * 0.7f, colour.b * 0.8f}, ember, 0.45f);
}

}  // namespace

// The conversion cuts off fractions, so adding a half rounds to the nearest: 0.5 gives 128, and 1
// gives 255.5 and thus 255.
glm::u8vec4 ToBytes(Vec4 colour) { return glm::clamp(colour, 0.f, 1.f) * 255.f + 0.5f; }

BakedModel Bake(const Model& model, int level, bool enemy, float tolerance) {
  // All shown pieces are placed before any is baked, because FindBuried compares each with the
  // others. Pieces too small to be baked still take part there.
  std::vector<Placed> all;
  for (const Piece& piece : model.pieces) {
    if (piece.IsShown(level, enemy)) all.push_back(Place(piece, tolerance));
  }

  constexpr auto kUnused = std::numeric_limits<std::uint32_t>::max();
  BakedModel baked;
  for (const Placed& placed : all) {
    // Smaller than a pixel.
    if (placed.radius < tolerance * 1.1f) continue;
    const Piece& piece = *placed.piece;
    const Surface& surface = placed.surface;
    const bool kept = piece.keepsColour || piece.glows;
    const auto colour =
        ToBytes((enemy && !kept ? EnemyColour(piece.colour) : piece.colour).WithAlpha(piece.gloss).AsVec4());
    const glm::u8vec4 traits{piece.bone, kept ? 255 : 0, piece.glows ? 255 : 0, 0};

    const std::vector<std::uint64_t> buried = FindBuried(placed, all);
    // Maps this piece's vertices to their place in the baked list. A vertex is added when a kept
    // triangle first uses it, so those used only by buried triangles are left out.
    std::vector<std::uint32_t> renumbered(surface.positions.size(), kUnused);
    const std::size_t firstIndex = baked.indices.size();
    for (std::size_t i = 0; i < surface.indices.size(); i += 3) {
      const std::uint32_t corners[] = {surface.indices[i], surface.indices[i + 1], surface.indices[i + 2]};
      // One and the same neighbour must hold all three corners. Bits 01, 11 and 01 share 01, so
      // the triangle goes; 01, 10 and 11 share none, so it stays, as its middle may show between
      // the two neighbours.
      if (buried[corners[0]] & buried[corners[1]] & buried[corners[2]]) continue;
      for (const std::uint32_t corner : corners) {
        if (renumbered[corner] == kUnused) {
          renumbered[corner] = static_cast<std::uint32_t>(baked.vertices.size());
          baked.vertices.push_back({surface.positions[corner], surface.normals[corner], colour, traits});
        }
        baked.indices.push_back(renumbered[corner]);
      }
    }
    // The piece's indices lie in one unbroken run. A wholly buried piece still gets a stretch,
    // with an indexCount of 0.
    baked.stretches.push_back({placed.centre, placed.radius, firstIndex, baked.indices.size() - firstIndex});
  }
  return baked;
}

}  // namespace engine
