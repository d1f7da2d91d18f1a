// What every toy's model must do: stay cheap, grow with its level, and look like no other.
#include <gtest/gtest.h>

#include <bitset>

#include "engine/base/assets.h"
#include "engine/render/baked_model.h"
#include "engine/render/model.h"
#include "support/world_test.h"

namespace game {
namespace {

using namespace engine;

// About what a toy is baked at in a battle.
constexpr float kTolerance = 0.015f;
constexpr std::size_t kMostTriangles = 1500;
// The grid has 64 × 64 = 4096 bits, stored row by row: pixel (x, y) is bit y × 64 + x.
constexpr int kPixels = 64;
using Silhouette = std::bitset<kPixels * kPixels>;

// The model is held by reference, so what Model::Load returns has to outlive the list of toys.
struct Toy {
  std::string name, clipRig;
  const Model& model;
};

std::vector<Toy> Toys() {
  std::vector<Toy> toys;
  for (const std::string& name : Assets::ReadData("units/catalogue.json").Get<std::vector<std::string>>("animals")) {
    const Data unit = Assets::ReadData("units/" + name + ".json");
    toys.push_back(
        {name, unit["clips"].Get<std::string>("rig"), Model::Load("toys/" + unit["visual"].Get<std::string>("model"))});
  }
  return toys;
}

// Seen from the portraits' angle and fitted to the square, so that size alone tells nothing apart.
Silhouette SilhouetteOf(const Model& model) {
  // Level 1 on the player's side is the plainest form, before higher levels add gear that could
  // tell two toys apart.
  const BakedModel baked = Bake(model, 1, false, kTolerance);
  std::vector<Vec2> points;
  // The bounds start inside out, so the first vertex sets both of them.
  Vec2 low{1e9f}, high{-1e9f};
  for (const BakedModel::Vertex& vertex : baked.vertices) {
    // Turning the vertex and then dropping its z gives a flat projection without perspective.
    points.emplace_back(FromEuler({0, 22, 0}) * vertex.position);
    low = glm::min(low, points.back());
    high = glm::max(high, points.back());
  }
  // One scale serves both axes, so proportions survive. The longer side spans 63 pixels round the
  // centre at 32, from 0.5 to 63.5, which keeps each index within the grid.
  const float scale = (kPixels - 1) / std::max(high.x - low.x, high.y - low.y);
  for (Vec2& point : points) point = (point - (low + high) / 2.f) * scale + kPixels / 2.f;

  Silhouette silhouette;
  for (std::size_t i = 0; i < baked.indices.size(); i += 3) {
    const Vec2 a = points[baked.indices[i]], b = points[baked.indices[i + 1]], c = points[baked.indices[i + 2]];
    const Vec2i from = glm::min(a, glm::min(b, c)), to = glm::max(a, glm::max(b, c));
    // Only the triangle's bounding box is scanned, and each pixel in it is tested at its centre.
    for (int y = from.y; y <= to.y; ++y) {
      for (int x = from.x; x <= to.x; ++x) {
        const Vec2 p = Vec2(x, y) + 0.5f;
        const auto left = [p](Vec2 u, Vec2 v) { return (v.x - u.x) * (p.y - u.y) > (v.y - u.y) * (p.x - u.x); };
        // A point is inside when it lies on the same side of all three edges. Either side will do,
        // so triangles facing away fill the silhouette too.
        if (left(a, b) == left(b, c) && left(b, c) == left(c, a)) silhouette.set(y * kPixels + x);
      }
    }
  }
  return silhouette;
}

using ToyModelsTest = test::WorldTest;

TEST_F(ToyModelsTest, EveryLevelAddsGearWithinTheTriangleBudget) {
  for (const Toy& toy : Toys()) {
    for (int level = 1; level <= kMaxMeshLevel; ++level) {
      SCOPED_TRACE(fmt::format("{} at level {}", toy.name, level));
      // Counts the pieces that first appear at exactly this level; those carried over from lower
      // levels do not help.
      EXPECT_GT(std::ranges::count(toy.model.pieces, level, &Piece::firstLevel), 0)
          << "every level of a toy adds gear: give some piece of its model \"level\": " << level;
      // Pieces can belong to one side, so the two sides may differ in triangles and each has to
      // meet the budget.
      for (const bool enemy : {false, true}) {
        EXPECT_LE(Bake(toy.model, level, enemy, kTolerance).indices.size() / 3, kMostTriangles);
      }
    }
  }
}

TEST_F(ToyModelsTest, EachFitsItsClipsAndGlowsAsAnEnemy) {
  for (const Toy& toy : Toys()) {
    SCOPED_TRACE(toy.name);
    EXPECT_EQ(toy.model.rig, toy.clipRig);
    EXPECT_TRUE(std::ranges::any_of(
        toy.model.pieces, [](const Piece& piece) { return piece.glows && piece.side == Piece::Side::Enemy; }));
  }
}

TEST_F(ToyModelsTest, NoTwoSilhouettesAreNearlyTheSame) {
  const std::vector<Toy> toys = Toys();
  std::vector<Silhouette> silhouettes;
  for (const Toy& toy : toys) silhouettes.push_back(SilhouetteOf(toy.model));
  for (std::size_t i = 0; i < toys.size(); ++i) {
    // Stopping below i compares each pair once and no toy with itself.
    for (std::size_t j = 0; j < i; ++j) {
      const auto shared = static_cast<float>((silhouettes[i] & silhouettes[j]).count());
      const auto either = static_cast<float>((silhouettes[i] | silhouettes[j]).count());
      // The measure is the shared area over the joint area: 1 for identical shapes, 0 for separate
      // ones. With 800 pixels shared out of 1000 covered it is 0.8, which already fails.
      EXPECT_LT(shared / either, 0.8f) << toys[i].name << " and " << toys[j].name;
    }
  }
}

}  // namespace
}  // namespace game
