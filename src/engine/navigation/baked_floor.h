// Turns a level floor into a Detour navigation mesh. Only the navigation code includes this.
#pragma once

#include <DetourNavMesh.h>

#include <memory>
#include <span>

#include "engine/base/math.h"

namespace engine {

using BakedFloor = std::shared_ptr<dtNavMesh>;

// `blocked` is relative to the centre. Throws when nothing walkable is left.
BakedFloor BakeFloor(Vec3 center, Vec2 size, std::span<const Bounds> blocked);

}  // namespace engine
