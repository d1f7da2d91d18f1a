// Bakes a floor with Recast.
#include "engine/navigation/baked_floor.h"

#include <DetourNavMeshBuilder.h>
#include <Recast.h>

#include <array>
#include <stdexcept>

namespace engine {
namespace {

// Finer cells follow the edges of blocked boxes more closely, and take longer to bake.
constexpr float kCellSize = 0.25f;
// The heights below are multiples of this: 10 cells make 1 unit of headroom, and 2 cells a climb
// of 0.2.
constexpr float kCellHeight = 0.1f;
// In cells.
constexpr int kWalkableHeight = 10;
constexpr int kWalkableClimb = 2;
// How far a simplified outline may stray from the cells' edges: 1.3 cells are 0.325 units.
constexpr float kMaxEdgeError = 1.3f;

void Require(bool succeeded) {
  if (!succeeded) throw std::runtime_error("The navigation mesh could not be baked");
}

// Ties what Recast allocates to its matching release function, so that it is freed even when
// `Require` throws midway.
template <class T>
auto Own(T* allocated, void (*release)(T*)) {
  return std::unique_ptr<T, void (*)(T*)>(allocated, release);
}

BakedFloor ToDetour(rcPolyMesh& polygons, float height) {
  // Detour walks only on polygons with a flag. All lie at one height, so that they need no detail mesh.
  std::fill_n(polygons.flags, polygons.npolys, 1);
  // Vertices are stored as x, y, z in cells counted from `bmin`. With every y at zero and
  // `bmin[1]` set to `height` below, the mesh lies exactly at the floor's height.
  for (int i = 0; i < polygons.nverts; ++i) polygons.verts[i * 3 + 1] = 0;

  dtNavMeshCreateParams params{};
  params.verts = polygons.verts;
  params.vertCount = polygons.nverts;
  params.polys = polygons.polys;
  params.polyAreas = polygons.areas;
  params.polyFlags = polygons.flags;
  params.polyCount = polygons.npolys;
  params.nvp = polygons.nvp;
  params.walkableHeight = kWalkableHeight * kCellHeight;
  params.walkableClimb = kWalkableClimb * kCellHeight;
  params.cs = kCellSize;
  params.ch = kCellHeight;
  rcVcopy(params.bmin, polygons.bmin);
  rcVcopy(params.bmax, polygons.bmax);
  params.bmin[1] = height;

  unsigned char* data = nullptr;
  int dataSize = 0;
  Require(dtCreateNavMeshData(&params, &data, &dataSize));
  BakedFloor mesh(dtAllocNavMesh(), dtFreeNavMesh);
  // The flag hands `data` over to the mesh, which frees it along with itself.
  Require(dtStatusSucceed(mesh->init(data, dataSize, DT_TILE_FREE_DATA)));
  return mesh;
}

}  // namespace

// `size.y` is the depth along z. The blocked boxes are placed relative to `center`, and their
// heights are ignored.
BakedFloor BakeFloor(Vec3 center, Vec2 size, std::span<const Bounds> blocked) {
  const Vec3 half{size.x / 2, 1, size.y / 2};
  const Vec3 low = center - half, high = center + half;
  int width = 0, depth = 0;
  // A floor of 10 by 10 units gives 40 by 40 cells.
  rcCalcGridSize(&low.x, &high.x, kCellSize, &width, &depth);

  rcContext context(false);
  const auto field = Own(rcAllocHeightfield(), rcFreeHeightField);
  Require(rcCreateHeightfield(&context, *field, width, depth, &low.x, &high.x, kCellSize, kCellHeight));
  const std::array<Vec3, 4> corners{
      {{low.x, center.y, low.z}, {low.x, center.y, high.z}, {high.x, center.y, high.z}, {high.x, center.y, low.z}}};
  const std::array triangles{0, 1, 2, 0, 2, 3};
  // Both triangles are declared walkable outright, so no slope is examined.
  const std::array areas{RC_WALKABLE_AREA, RC_WALKABLE_AREA};
  Require(rcRasterizeTriangles(&context, &corners[0].x, 4, triangles.data(), areas.data(), 2, *field));

  const auto open = Own(rcAllocCompactHeightfield(), rcFreeCompactHeightfield);
  Require(rcBuildCompactHeightfield(&context, kWalkableHeight, kWalkableClimb, *field, *open));
  for (const Bounds& box : blocked) {
    const Vec3 middle{center.x + box.center.x, center.y, center.z + box.center.z};
    // Reaches through the full height of the field, so that a box blocks its patch of floor
    // whatever its own height. It must be marked before the regions are built, which leave out
    // null areas.
    const Vec3 reach{box.extents.x, half.y, box.extents.z};
    const Vec3 from = middle - reach, to = middle + reach;
    rcMarkBoxArea(&context, &from.x, &to.x, RC_NULL_AREA, *open);
  }
  // The zeros mean no border, no smallest region and no merging by size, so even a tiny patch
  // between boxes is kept.
  Require(rcBuildRegionsMonotone(&context, *open, 0, 0, 0));

  const auto contours = Own(rcAllocContourSet(), rcFreeContourSet);
  // A zero edge length leaves long straight edges unsplit.
  Require(rcBuildContours(&context, *open, kMaxEdgeError, 0, *contours));
  const auto polygons = Own(rcAllocPolyMesh(), rcFreePolyMesh);
  Require(rcBuildPolyMesh(&context, *contours, DT_VERTS_PER_POLYGON, *polygons));
  return ToDetour(*polygons, center.y);
}

}  // namespace engine
