// Draws lit models.
#pragma once

#include <span>
#include <vector>

#include "engine/render/material.h"
#include "engine/render/view.h"

namespace engine {

struct Model;

// Towards the key light, for a viewer who looks along +z. It turns with the viewer, so no view shows only shade.
inline constexpr Vec3 kToLight{-0.45f, 0.8f, -0.4f};

class ModelPass {
 public:
  explicit ModelPass(const View& view) : view_(view) {}

  // The model's bounds as a sphere in the world, with room for any pose, tested against the view.
  bool Sees(const Model& model, int level, const Mat4& toWorld) const;
  // `pose` holds a matrix in the model's space for every bone, or nothing for the rest pose.
  void Add(const Model& model, int level, const Material& material, const Mat4& toWorld,
           std::span<const Mat4> pose = {});

  void DrawOpaque();
  void DrawTransparent();
  // Draws nothing, in every way that a model can be drawn.
  static void WarmUp();

 private:
  struct Item {
    const Model* model;
    int level;
    const Material* material;
    Mat4 toWorld;
    float depth;
    std::size_t firstRow;
  };

  void Draw(std::span<const Item> items) const;

  const View& view_;
  std::vector<Item> opaque_, transparent_;
  // Three for each bone: the rows of its matrix into the world.
  std::vector<Vec4> boneRows_;
};

}  // namespace engine
