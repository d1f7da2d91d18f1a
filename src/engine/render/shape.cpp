// Turns solids into triangles. Each is an outline in the plane that is either spun or given thickness.
#include "engine/render/shape.h"

#include <numbers>
#include <numeric>

#include "engine/base/numbers.h"

namespace engine {
namespace {

// Builds each solid's surface from a list of points with normals. AddArc and AddCorner write such
// outlines; Spin turns them about the y axis, while a prism sweeps a row of points round its
// outline and closes both ends with AddCap. Both ways lay vertices in equal rows that StitchRows
// joins, and AddTriangle settles the winding from the normals, so the order of rows does not
// matter. Tessellate picks the builder for a shape, and Encloses answers from the formulas without
// any triangles.
constexpr float kPi = std::numbers::pi_v<float>;
// Bounds on the steps round a full circle: fewer look square, and more are never seen.
constexpr int kFewestSteps = 5, kMostSteps = 48;

// The normal points out of the solid. A sharp edge is two points in the same place with different
// normals.
struct EdgePoint {
  Vec2 position, normal;
};
using Outline = std::vector<EdgePoint>;

float Cross(Vec2 a, Vec2 b) { return a.x * b.y - a.y * b.x; }
Vec2 Heading(float radians) { return {std::cos(radians), std::sin(radians)}; }

int Steps(float radius, float radians, float tolerance) {
  // The longest step whose chord strays no more than `tolerance` from the arc. Radius 1 and
  // tolerance 0.01 give 2 * acos(0.99) = 0.283 radians, so a full circle takes 23 steps.
  const float longest = 2 * std::acos(std::max(0.f, 1 - tolerance / std::max(radius, tolerance)));
  // The factor 1.3 raises the upper bound to 1.63 radians, so a tiny quarter turn of 1.57 fits in
  // a single step.
  const float step = std::clamp(longest, 2 * kPi / kMostSteps, 2 * kPi / kFewestSteps * 1.3f);
  return std::max(1, CeilToInt(std::abs(radians) / step - 0.01f));
}

// `from` is the heading of the first normal. A negative radius makes a hollow.
void AddArc(Outline& outline, Vec2 centre, float radius, float from, float sweep, float tolerance) {
  const int steps = Steps(std::abs(radius), sweep, tolerance);
  for (int i = 0; i <= steps; ++i) {
    const Vec2 normal = Heading(from + sweep * static_cast<float>(i) / static_cast<float>(steps));
    outline.push_back({centre + normal * radius, normal});
  }
}

// A corner of an anticlockwise outline.
void AddCorner(Outline& outline, Vec2 before, Vec2 corner, Vec2 after, float round, float tolerance) {
  const Vec2 in = glm::normalize(corner - before), out = glm::normalize(after - corner);
  // The right-hand side of the edge, which is outward only if the outline runs anticlockwise:
  // heading along +x gives a normal of -y.
  const Vec2 normal{in.y, -in.x};
  const float turn = std::atan2(Cross(in, out), glm::dot(in, out));
  if (round <= 0 || std::abs(turn) < 0.01f) {
    outline.insert(outline.end(), {{corner, normal}, {corner, {out.y, -out.x}}});
    return;
  }
  const float room = std::min(glm::distance(before, corner), glm::distance(corner, after)) / 2;
  // How far from the corner the arc begins. It stops at half the shorter edge, so that rounds at
  // both ends of an edge cannot overlap. For a right angle and round 0.2 it is 0.2, or 0.1 if an
  // edge is just 0.2 long.
  const float reach = std::min(round * std::abs(std::tan(turn / 2)), room);
  // Takes the sign of the turn, so an inward corner gets a negative radius and AddArc makes a
  // hollow.
  const float radius = reach / std::tan(turn / 2);
  AddArc(outline, corner - in * reach - normal * radius, radius, std::atan2(normal.y, normal.x), turn, tolerance);
}

std::uint32_t AddVertex(Surface& surface, Vec3 position, Vec3 normal) {
  surface.positions.push_back(position);
  surface.normals.push_back(normal);
  return static_cast<std::uint32_t>(surface.positions.size() - 1);
}

// Winds it to agree with its normals, and drops it if it has no area.
void AddTriangle(Surface& surface, std::uint32_t a, std::uint32_t b, std::uint32_t c) {
  const auto& positions = surface.positions;
  const Vec3 facing = glm::cross(positions[b] - positions[a], positions[c] - positions[a]);
  if (SqrLength(facing) < 1e-14f) return;
  if (glm::dot(facing, surface.normals[a] + surface.normals[b] + surface.normals[c]) < 0) std::swap(b, c);
  surface.indices.insert(surface.indices.end(), {a, b, c});
}

// Joins all the vertices so far, which lie in rows of that length.
void StitchRows(Surface& surface, std::size_t rowLength, bool closeRing) {
  const auto length = static_cast<std::uint32_t>(rowLength),
             count = static_cast<std::uint32_t>(surface.positions.size());
  // A closed ring also joins the last row to the first. With 12 vertices in rows of 4, the open
  // case starts at 0 and 4, and the closed one at 0, 4 and 8, where `next` wraps to 0.
  for (std::uint32_t row = 0; row + (closeRing ? 0 : length) < count; row += length) {
    const std::uint32_t next = (row + length) % count;
    for (std::uint32_t i = 0; i + 1 < length; ++i) {
      AddTriangle(surface, row + i, row + i + 1, next + i + 1);
      AddTriangle(surface, row + i, next + i + 1, next + i);
    }
  }
}

// Spins an outline, whose x is the distance from the y axis, about that axis.
Surface Spin(const Outline& outline, float tolerance, float arc = 2 * kPi) {
  const bool whole = arc >= 2 * kPi - 0.001f;
  const float widest =
      std::ranges::max(outline, {}, [](const EdgePoint& point) { return point.position.x; }).position.x;
  const int steps = std::max(whole ? kFewestSteps : 2, Steps(widest, arc, tolerance));
  Surface surface;
  // A whole turn leaves out the last row, which would repeat the first. A part turn needs it as
  // its far end.
  for (int i = 0; i < steps + (whole ? 0 : 1); ++i) {
    const Vec2 way = Heading(arc * (static_cast<float>(i) / static_cast<float>(steps) - 0.5f));
    // Angle 0 faces +z and a part turn is centred on it. Points on the axis land in the same place
    // in every row, and AddTriangle drops the triangles that have no area there.
    const auto lift = [way](Vec2 flat) { return Vec3{flat.x * way.y, flat.y, flat.x * way.x}; };
    for (const EdgePoint& point : outline) AddVertex(surface, lift(point.position), lift(point.normal));
  }
  StitchRows(surface, outline.size(), whole);
  return surface;
}

// Fills an anticlockwise polygon by clipping ears.
void AddCap(Surface& surface, const std::vector<Vec2>& polygon, float z) {
  const auto first = static_cast<std::uint32_t>(surface.positions.size());
  for (const Vec2& point : polygon) AddVertex(surface, {point, z}, {0, 0, z > 0 ? 1 : -1});
  std::vector<std::uint32_t> left(polygon.size());
  std::iota(left.begin(), left.end(), 0);
  for (std::size_t at = 0, misses = 0; left.size() >= 3; at %= left.size()) {
    const std::size_t tip = (at + 1) % left.size(), end = (at + 2) % left.size();
    const Vec2 a = polygon[left[at]], b = polygon[left[tip]], c = polygon[left[end]];
    const auto inside = [&](std::uint32_t index) {
      const Vec2 p = polygon[index];
      // The triangle's own corners give 0 in one of the strict tests and so do not count. A point
      // on the cut from c to a does count, as the cut would run through it.
      return Cross(b - a, p - a) > 0 && Cross(c - b, p - b) > 0 && Cross(a - c, p - c) >= 0;
    };
    // A bevel can fold a thin polygon over itself, leaving no true ear.
    if ((Cross(b - a, c - b) > 0 && std::ranges::none_of(left, inside)) || ++misses > left.size()) {
      AddTriangle(surface, first + left[at], first + left[tip], first + left[end]);
      // `at` stays, so the next ear is tried from the same point. If the tip was entry 0, `at` is
      // now one past the end, and the loop's step wraps it.
      left.erase(left.begin() + static_cast<std::ptrdiff_t>(tip));
      misses = 0;
    } else {
      ++at;
    }
  }
}

// Edges too small to see stay sharp.
float VisibleRound(float round, float tolerance) { return round < tolerance * 1.5f ? 0 : round; }

Surface Triangles(const solid::Prism& prism, float tolerance) {
  const float round = VisibleRound(std::min(prism.round, prism.depth / 2), tolerance);
  std::vector<Vec2> corners = prism.outline;
  const std::size_t count = corners.size();
  float area = 0;
  for (std::size_t i = 0; i < count; ++i) area += Cross(corners[i], corners[(i + 1) % count]);
  // AddCorner and AddCap both need anticlockwise order, so a clockwise outline is turned round.
  if (area < 0) std::ranges::reverse(corners);

  Outline outline;
  for (std::size_t i = 0; i < count; ++i) {
    AddCorner(outline, corners[i], corners[(i + 1) % count], corners[(i + 2) % count], round, tolerance);
  }

  // Across the thickness: x is how far a row lies outside the outline, and y is its z.
  const float half = prism.depth / 2;
  Outline rows{{{0, -half}, {1, 0}}, {{0, half}, {1, 0}}};
  if (round > 0) {
    rows.clear();
    // Two quarter arcs replace the straight side: one from the back face out to the outline, the
    // other from the outline in to the front face. `round` is at most half the depth, so they do
    // not cross.
    AddArc(rows, {-round, round - half}, round, -kPi / 2, kPi / 2, tolerance);
    AddArc(rows, {-round, half - round}, round, 0, kPi / 2, tolerance);
  }

  Surface surface;
  std::vector<Vec2> face;
  for (const EdgePoint& point : outline) {
    for (const EdgePoint& row : rows) {
      AddVertex(surface, {point.position + point.normal * row.position.x, row.position.y},
                {point.normal * row.normal.x, row.normal.y});
    }
    // The flat face begins where the rounding ends. The points of a full corner arc all fall back
    // to its centre here, so repeats are skipped.
    const Vec2 inset = point.position - point.normal * round;
    if (face.empty() || glm::distance(face.back(), inset) > 1e-5f) face.push_back(inset);
  }
  // Must run before the caps are added, as it treats every vertex so far as part of a row.
  StitchRows(surface, rows.size(), true);
  AddCap(surface, face, -half);
  AddCap(surface, face, half);
  return surface;
}

Surface Triangles(const solid::Box& box, float tolerance) {
  const Vec2 half = Vec2(box.size) / 2.f;
  const float round = std::min({box.round, half.x, half.y});
  return Triangles(solid::Prism{{-half, {half.x, -half.y}, half, {-half.x, half.y}}, box.size.z, round}, tolerance);
}

Surface Triangles(const solid::Sphere& sphere, float tolerance) {
  Outline outline;
  // A dome also needs its flat underside: a line from the axis to the rim, with normals pointing
  // down.
  if (sphere.dome) outline = {{{0, 0}, {0, -1}}, {{sphere.radius, 0}, {0, -1}}};
  const float from = sphere.dome ? 0 : -kPi / 2;
  AddArc(outline, {}, sphere.radius, from, kPi / 2 - from, tolerance);
  return Spin(outline, tolerance);
}

Surface Triangles(const solid::Cone& cone, float tolerance) {
  const float round = VisibleRound(cone.round, tolerance), half = cone.height / 2;
  // The corners are cut from the whole cross-section, so that a rim may round all the way to the axis.
  const Vec2 bottom{std::max(cone.bottomRadius, 1e-4f), -half}, top{std::max(cone.topRadius, 1e-4f), half};
  Outline outline{{{0, -half}, {0, -1}}};
  AddCorner(outline, {-bottom.x, -half}, bottom, top, cone.bottomRadius > 0 ? round : 0, tolerance);
  AddCorner(outline, bottom, top, {-top.x, half}, cone.topRadius > 0 ? round : 0, tolerance);
  outline.push_back({{0, half}, {0, 1}});
  // A pointed top has no flat disc, so the corner's second point and the centre go, leaving the
  // side's own point at the tip.
  if (cone.topRadius <= 0) outline.resize(outline.size() - 2);
  return Spin(outline, tolerance);
}

Surface Triangles(const solid::Capsule& capsule, float tolerance) {
  // The tilt of the side when the radii differ. Both arcs meet it at this normal, so the side runs
  // on smoothly from each ball. Radii 0.5 and 0.3 with length 1 give asin(0.2), about 11.5
  // degrees.
  const float lean = std::asin(std::clamp((capsule.bottomRadius - capsule.topRadius) / capsule.length, -0.99f, 0.99f));
  Outline outline;
  AddArc(outline, {0, -capsule.length / 2}, capsule.bottomRadius, -kPi / 2, kPi / 2 + lean, tolerance);
  AddArc(outline, {0, capsule.length / 2}, capsule.topRadius, lean, kPi / 2 - lean, tolerance);
  return Spin(outline, tolerance);
}

Surface Triangles(const solid::Torus& torus, float tolerance) {
  Outline outline;
  // The first and last points coincide, which closes the tube: StitchRows does not join the ends
  // of a row.
  AddArc(outline, {torus.radius, 0}, torus.tubeRadius, 0, 2 * kPi, tolerance);
  const float arc = glm::radians(torus.arc);
  Surface surface = Spin(outline, tolerance, arc);
  if (torus.arc >= 360) return surface;

  // A ball closes each end.
  const Surface ball = Triangles(solid::Sphere{torus.tubeRadius}, tolerance);
  for (const float angle : {-arc / 2, arc / 2}) {
    const Vec3 centre = Vec3{std::sin(angle), 0, std::cos(angle)} * torus.radius;
    const auto first = static_cast<std::uint32_t>(surface.positions.size());
    for (std::size_t i = 0; i < ball.positions.size(); ++i) {
      AddVertex(surface, centre + ball.positions[i], ball.normals[i]);
    }
    // The ball's triangles are wound already, so shifting their indices is enough.
    for (const std::uint32_t index : ball.indices) surface.indices.push_back(first + index);
  }
  return surface;
}

}  // namespace

Surface Tessellate(const Shape& shape, float tolerance) {
  return std::visit([tolerance](const auto& solid) { return Triangles(solid, tolerance); }, shape);
}

// Prisms and tori reach the end and give false, so false does not prove that a point is outside.
bool Encloses(const Shape& shape, Vec3 point, float margin) {
  if (const auto* sphere = std::get_if<solid::Sphere>(&shape)) {
    return glm::length(point) < sphere->radius - margin && (!sphere->dome || point.y > 0);
  }
  if (const auto* box = std::get_if<solid::Box>(&shape)) {
    // Measured from the box shrunk by `round`. For size 2, round 0.2 and a point at x = 0.9 on the
    // axis, `beyond.x` is 0.1, which passes with a margin of 0.05 but not of 0.15.
    const Vec3 beyond = glm::abs(point) - box->size / 2.f + box->round;
    return glm::length(glm::max(beyond, 0.f)) + std::min(std::max({beyond.x, beyond.y, beyond.z}), 0.f) <
           box->round - margin;
  }
  if (const auto* capsule = std::get_if<solid::Capsule>(&shape)) {
    // The nearest place on the line between the two ball centres, 0 at the bottom and 1 at the
    // top. Clamping makes the ends round.
    const float along = Clamp01(point.y / capsule->length + 0.5f);
    return glm::distance(point, kUp * (along - 0.5f) * capsule->length) <
           Lerp(capsule->bottomRadius, capsule->topRadius, along) - margin;
  }
  if (const auto* cone = std::get_if<solid::Cone>(&shape)) {
    // Rounding a right-angled rim cuts in by about 0.293 of its radius in each direction, so 0.3
    // keeps the tested corner inside the curve.
    const float inset = margin + cone->round * 0.3f;
    const float radius = Lerp(cone->bottomRadius, cone->topRadius, point.y / cone->height + 0.5f);
    return std::abs(point.y) < cone->height / 2 - inset && std::hypot(point.x, point.z) < radius - inset;
  }
  return false;
}

}  // namespace engine
