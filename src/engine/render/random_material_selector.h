// Paints a model with one of several materials, chosen by a seed.
#pragma once

#include "engine/base/random.h"
#include "engine/base/random_draws.h"
#include "engine/render/model_renderer.h"
#include "engine/scene/scene_object.h"

namespace engine {

class RandomMaterialSelector : public Component {
 public:
  std::vector<Material> Materials;
  // By default the first on the object or below it.
  Ref<ModelRenderer> Renderer;

  // Leaves the game's generator seeded with `seed`.
  void Init(int seed) {
    Random() = Generator(seed);
    if (Materials.empty()) return;
    if (!Renderer) Renderer = Owner().GetInChildren<ModelRenderer>();
    Renderer->material = Pick(Materials);
  }
};

}  // namespace engine
