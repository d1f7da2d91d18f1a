// Smoothing, falloff, ranges, polynomials and triangulation.
#include <gtest/gtest.h>

#include "engine/base/geometry.h"
#include "engine/base/number_ranges.h"
#include "engine/base/quadratic.h"
#include "engine/base/smoothing.h"
#include "engine/base/triangulator.h"

namespace engine {
namespace {

// Fifty frames of 0.02 make one second, which closes 0.75 of the way from 0 to 8, hence 6. The
// angles turn the short way: 10 to 330 is a turn of -40, half of it gives -10.
TEST(Smoothing, DecaysAreTheSameAtAnyFrameRateAndTakeTheShortWayRound) {
  float value = 0;
  for (int frame = 0; frame < 50; ++frame) value = ExponentialDecayLerp(value, 8.f, 0.02f, 0.75f);
  EXPECT_NEAR(value, 6, 1e-3);
  EXPECT_EQ(ExponentialDecayLerp(Vec3(1), Vec3(2), 0.1f, 0), Vec3(1));
  EXPECT_EQ(ExponentialDecayLerp(Vec2(1), Vec2(2), 0.1f, 1), Vec2(2));
  EXPECT_FLOAT_EQ(ExponentialDecayLerpAngle(10, 330, 1, 0.5f), -10);
  EXPECT_NEAR(ToEuler(ExponentialDecayLerp(kNoRotation, AngleAxis(270, kUp), 1, 0.5f)).y, 315, 0.01);
  EXPECT_NEAR(ExponentialDecaySlerp({1, 0}, {0, 1}, 1, 1 / 3.f).y, 0.5, 1e-5);
  // The first vector is a hair longer than 1, so an unclamped arc cosine of the dot product would
  // give NaN and fail this comparison.
  EXPECT_EQ(Slerp(Vec2{1.0000001f, 0}, Vec2{1, 0}, 0.5f).y, 0);

  // SmoothDamp updates the velocity it is given, so one variable must live through the whole loop.
  Colour colour{0, 0, 0, 0}, velocity = colour;
  for (int frame = 0; frame < 100; ++frame) colour = SmoothDamp(colour, {1, 0, 0.5f, 1}, velocity, 0.2f, 0.02f);
  EXPECT_LT(glm::distance(colour.AsVec4(), Vec4(1, 0, 0.5f, 1)), 1e-3);
  EXPECT_EQ(Vec3(Easing::InOutQuad(0.25f), Easing::InOutQuad(0.75f), Easing::InOutQuad(1)), Vec3(0.125f, 0.875f, 1));
}

TEST(Geometry, ProjectsAndFallsOff) {
  // The length of the second vector drops out: (3 * 0 + 4 * 2) / 2 = 4.
  EXPECT_EQ(ScalarProjection(3, 4, 0, 2, false), 4);
  EXPECT_EQ(Distance2D({0, 9, 0}, {3, 0, 4}), 5);
  EXPECT_EQ(Consts::backwardsRot * kForward, Consts::Vec3Backwards);
  EXPECT_FLOAT_EQ(Attenuation_RadiusFalloff(1, 0.1f, {}, kUp), 1 / 6.f);
  EXPECT_EQ(Attenuation_RadiusFalloff(1, 0.25f, {}, kUp * 2.f), 0);
  EXPECT_GT(Attenuation_InnerOuterRadiusFalloff(5, 2, 0.1f, {}, kUp), 1);
}

TEST(DesignerNumbers, RangesAndPolynomialsAreReadAndEvaluated) {
  const auto range = Data::Parse("[1, 2.5]", "range").As<FloatRange>();
  EXPECT_EQ(range.ToString(), "1.000 - 2.500");
  // Lerp clamps its parameter, so 2 gives the upper end and not 4.
  EXPECT_EQ(range.Lerp(2), 2.5f);
  EXPECT_EQ(range.InverseLerp(range.Center()), 0.5f);
  const auto steps = Data::Parse("[3, 4]", "steps").As<MinMax>();
  EXPECT_EQ(Vec3(steps.Clamp(0), steps.Clamp(9), steps.RandomValue()), Vec3(3, 4, 3));

  const auto parabola = Data::Parse("[1, -2, -3]", "parabola").As<Quadratic>();
  // x^2 - 2x - 3 = 5 has the roots -2 and 4, and the smaller comes first.
  EXPECT_EQ(parabola.Solve(5), Vec2(-2, 4));
  EXPECT_EQ(parabola.TurningPoint(), Vec2(1, -4));
  EXPECT_EQ(Quadratic::Lerp({}, parabola, 0.5f).ToString(), "0.500x^2 + -1.000x + -1.500");
}

TEST(Triangulator, ClipsEarsEitherWayRoundAndGivesUpOnAFlatOutline) {
  // Both squares yield triangles wound clockwise with y up, although the first outline runs the
  // other way; the indices refer to the outline as passed in.
  EXPECT_EQ(Triangulator({{0, 0}, {1, 0}, {1, 1}, {0, 1}}).Triangulate(), (std::vector{3, 2, 1, 1, 0, 3}));
  EXPECT_EQ(Triangulator({{0, 1}, {1, 1}, {1, 0}, {0, 0}}).Triangulate(), (std::vector{0, 1, 2, 2, 3, 0}));
  // An arrowhead can be cut only through its notch.
  EXPECT_EQ(std::ranges::count(Triangulator({{0, 0}, {2, -2}, {1, 0}, {2, 2}}).Triangulate(), 2), 2);
  EXPECT_TRUE(Triangulator({{0, 0}, {1, 0}, {2, 0}, {3, 0}}).Triangulate().empty());
}

}  // namespace
}  // namespace engine
