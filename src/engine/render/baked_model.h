// One look of a model as a single list of triangles.
#pragma once

#include <cstdint>
#include <glm/gtc/type_precision.hpp>
#include <vector>

#include "engine/base/math.h"

namespace engine {

struct Model;

struct BakedModel {
  struct Vertex {
    Vec3 position, normal;
    // Alpha is the gloss.
    glm::u8vec4 colour;
    // The bone; 255 if it keeps its colour; 255 if it glows.
    glm::u8vec4 traits;
  };
  // The triangles of one piece, so that a big model can leave out what the camera does not see.
  struct Stretch {
    Vec3 centre;
    float radius = 0;
    std::size_t firstIndex = 0, indexCount = 0;
  };

  std::vector<Vertex> vertices;
  std::vector<std::uint32_t> indices;
  std::vector<Stretch> stretches;
};

// Stays within `tolerance` of the true shapes, and leaves out triangles that are buried in other pieces.
BakedModel Bake(const Model& model, int level, bool enemy, float tolerance);

// For a vertex: each part from 0 to 255.
glm::u8vec4 ToBytes(Vec4 colour);

}  // namespace engine
