// Feeds a mesh to the canvas for as long as the component is enabled.
#pragma once

#include <memory>
#include <vector>

#include "engine/canvas/graphic.h"
#include "game/prelude.h"

namespace game {

class CanvasMesh : public Component {
 public:
  struct Mesh {
    std::vector<MeshGraphic::Vertex> vertices;
    std::vector<int> indices;
  };

  Ref<MeshGraphic> canvasRenderer;
  // Its owner may change it at any time. None leaves the renderer alone.
  std::shared_ptr<const Mesh> CustomMesh;

  void Update() override {
    if (CustomMesh) Show(*CustomMesh);
  }
  void OnDisable() override { Show({}); }

 private:
  void Show(const Mesh& mesh) const {
    canvasRenderer->vertices = mesh.vertices;
    canvasRenderer->indices = mesh.indices;
  }
};

}  // namespace game
