// Shapes, the model format and baking.
#include "engine/render/model.h"

#include <gmock/gmock.h>

#include <numbers>

#include "engine/base/assets.h"
#include "engine/render/baked_model.h"
#include "support/world_test.h"

namespace engine {
namespace {

using ModelTest = test::WorldTest;

// Reads models from short JSON texts and checks the pieces they expand to, the triangles they bake
// into and the wording of errors. Parse names its source "test", which is why the expected
// messages begin with that word, followed by the path to the faulty value. Parsing resolves
// groups, mirrors, includes and palettes into a flat list of pieces; baking turns that list into
// vertices and indices, three to a triangle.
Model Parse(std::string_view text) { return Data::Parse(text, "test").As<Model>(); }

// Right only for a closed surface whose triangles all face outwards.
float Volume(const BakedModel& baked) {
  float volume = 0;
  for (std::size_t i = 0; i < baked.indices.size(); i += 3) {
    const auto corner = [&](int n) { return baked.vertices[baked.indices[i + n]].position; };
    // Adds the signed volume of the tetrahedron between the origin and the triangle. Parts outside
    // the body cancel out between triangles facing towards the origin and away from it.
    volume += glm::dot(corner(0), glm::cross(corner(1), corner(2))) / 6;
  }
  return volume;
}

TEST_F(ModelTest, EveryShapeIsClosedAndFacesOutwards) {
  constexpr float kPi = std::numbers::pi_v<float>;
  // The volumes follow from plain geometry. A box of 2 rounded by 1 is a sphere of radius 1; the
  // capsule is such a sphere plus a straight part of length 2, 4π/3 + 2π = 10π/3; the torus is 2π²
  // * 2 * 0.5² = π². The prism's outline covers 3, times a depth of 2. The scale of -1 would turn
  // the sphere inside out if the triangles were not flipped with it.
  const std::pair<const char*, float> cases[] = {
      {R"("box": [1, 2, 3])", 6},
      {R"("box": 2, "round": 1)", 4 * kPi / 3},
      {R"("sphere": [1, 2, 1], "scale": [-1, 1, 1])", 8 * kPi / 3},
      {R"("dome": 1)", 2 * kPi / 3},
      {R"("cylinder": 1, "from": [0, 1, 0], "to": [0, -1, 0])", 2 * kPi},
      {R"("cone": [1, 3])", kPi},
      {R"("capsule": [1, 2])", 10 * kPi / 3},
      {R"("torus": [2, 0.5])", kPi * kPi},
      {R"("prism": [[0, 0], [0, 2], [1, 2], [1, 1], [2, 1], [2, 0]], "depth": 2, "round": 0.05)", 6}};
  for (const auto& [piece, volume] : cases) {
    // Moving the piece off the origin matters: a closed surface keeps its volume, but a hole would
    // change the sum.
    const Model model = Parse(fmt::format(R"({{"pieces": [{{{}, "at": [3, 4, 5]}}]}})", piece));
    // The 1.5 percent allows for flat facets on curved shapes and the prism's slightly rounded
    // edges.
    EXPECT_NEAR(Volume(Bake(model, 1, false, 0.001f)), volume, volume * 0.015f) << piece;
  }
}

TEST_F(ModelTest, MirrorsOntoTheTwinBoneAndHandsLooksDown) {
  const Model model = Parse(R"({"rig": "walker", "palette": {"trim": "red"}, "pieces": [
      {"bone": "armR", "mirror": true, "at": [1, 0, 0], "level": 3, "group": [
          {"sphere": 1, "repeat": {"count": 2, "step": [1, 0, 0]}, "colour": ["trim", "#0000FF"]}]}]})");
  // Two repeats, each with a mirrored twin, make four. The twins come after the originals, so the
  // last piece is the second sphere's.
  ASSERT_EQ(model.pieces.size(), 4u);
  const Piece& last = model.pieces.back();
  EXPECT_EQ(model.pieces[0].bone, model.FindBone("armR"));
  // The first repeat takes "trim", which the palette turns into "red"; the second takes the next
  // colour in the list.
  EXPECT_EQ(model.pieces[0].colour, Colour::Hex(0xF0503C));
  EXPECT_EQ(last.bone, model.FindBone("armL"));
  EXPECT_EQ(last.colour, Colour::Hex(0x0000FF));
  // The group's 1 plus one step of 1 is 2, negated by the mirror.
  EXPECT_FLOAT_EQ(last.transform[3].x, -2);
  // The group's level of 3 has come down to its spheres, which stay hidden at level 2.
  EXPECT_FALSE(last.IsShown(2, false));
  // Spheres of radius 1 centred at 2 and -2 reach 3 to either side.
  EXPECT_NEAR(model.GetBounds(3).extents.x, 3, 0.05f);
}

TEST_F(ModelTest, AnIncluderRecoloursWhatItIncludes) {
  const Model model = Parse(R"({"pieces": [{"include": "props/Block", "palette": {"main": "#010203"}}]})");
  EXPECT_EQ(model.pieces.front().colour, Colour::Hex(0x010203));
}

// A box has 12 triangles. The inner one vanishes inside the larger, but on the head bone an
// animation could carry it into view, so its 12 are kept.
TEST_F(ModelTest, BuriedTrianglesGoUnlessTheirBoneCanMoveOut) {
  const auto triangles = [](std::string_view inner) {
    const Model model = Parse(fmt::format(R"({{"rig": "walker", "pieces": [{{"box": 4}}{}]}})", inner));
    return Bake(model, 1, false, 0.01f).indices.size() / 3;
  };
  EXPECT_EQ(triangles(R"(, {"box": 1})"), 12u);
  EXPECT_EQ(triangles(R"(, {"box": 1, "bone": "head"})"), 24u);
}

TEST_F(ModelTest, AMistakeIsNamed) {
  const std::pair<const char*, const char*> cases[] = {
      {R"("box": 1, "color": "red")", "unknown key"},    {R"("box": 1, "colour": "mauve")", "mauve"},
      {R"("box": 1, "sphere": 1)", "exactly one shape"}, {R"("box": 1, "bone": "antenna")", "no such bone"},
      {R"("cylinder": 1)", "number of sizes"},           {R"("include": "parts/Nothing")", "no such model"}};
  // One of these reasons depends on context: a cylinder may give a single size if "from" and "to"
  // supply its length, as in the shapes above.
  for (const auto& [piece, reason] : cases) {
    const std::string text = fmt::format(R"({{"rig": "walker", "pieces": [{{{}}}]}})", piece);
    EXPECT_THAT([&] { Parse(text); }, testing::ThrowsMessage<AssetError>(testing::HasSubstr(reason)));
  }
}

// A name that must be one of a list is answered with the nearest of them, once each, where it was given.
TEST_F(ModelTest, AMisspeltNameIsAnsweredWithTheNearest) {
  const std::pair<const char*, const char*> cases[] = {
      {R"({"rig": "walker", "pivots": {"hed": 0}, "pieces": [{"box": 1}]})",
       R"(test: /pivots/hed: the rig has no such bone; the nearest known: "head", "key")"},
      {R"({"rig": "walker", "pieces": [{"box": 1, "bone": "hadnR"}]})",
       R"(test: /pieces/0/bone: the rig has no such bone; the nearest known: "handR")"},
      {R"({"pieces": [{"box": 1, "palette": {"blue": "#000001"}, "colour": "bleu"}]})",
       R"(test: /pieces/0/colour: no colour "bleu" in the palette; the nearest known: "blue", "blush", "red")"},
      {R"({"rig": "walkre", "pieces": [{"box": 1}]})", R"(test: /rig: no such rig; the nearest known: "walker")"},
      {R"({"pieces": [{"include": "props/Blok"}]})",
       R"(test: /pieces/0/include: no such model; the nearest known: "props/Block")"},
  };
  for (const auto& [text, failure] : cases) {
    EXPECT_THAT([&] { Parse(text); }, testing::ThrowsMessage<AssetError>(testing::StartsWith(failure))) << text;
  }
  // A rig checks the parents of its bones in the same way when it is read by itself.
  EXPECT_THAT([] { Data::Parse(R"({"root": {"at": 0}, "body": {"at": 0, "parent": "rot"}})", "rig").As<Rig>(); },
              testing::ThrowsMessage<AssetError>(
                  testing::StartsWith(R"(rig: /body/parent: the rig has no such bone; the nearest known: "root")")));
}

TEST_F(ModelTest, EveryShippedModelBakes) {
  for (const std::string& path : Assets::List("models")) {
    // The folder also holds data without pieces, which is not a model to bake.
    if (!Assets::ReadData(path).Has("pieces")) continue;
    EXPECT_FALSE(Bake(Assets::Load<Model>(path), kMaxMeshLevel, true, 0.02f).indices.empty()) << path;
  }
}

}  // namespace
}  // namespace engine
