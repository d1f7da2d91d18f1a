// The template of a toy's visual.
#pragma once

#include "game/battle/figures/animal_mesh_container.h"

namespace engine {
struct AnimatorController;
}

namespace game {

struct VisualSettings {
  std::shared_ptr<const AnimatorController> controller;
  float scale = 1;
  // How high a flyer hovers. Only the visual is lifted, for reach is measured between figures on the ground.
  float lift = 0;
  float shadowRadius = 0.4f;
  float previewSizeMultiplier = 1;
  // In the model's space; above the model when left out.
  std::optional<Vec3> crownAt;
  std::vector<Pose> previewPoses;
};
void Read(const Data& data, VisualSettings& settings);

inline std::string ToyModelName(const std::string& baseName) { return "toys/" + baseName; }

// Its root has an AnimalMeshContainer.
Template ToyVisual(const std::string& model, int meshLevel, std::shared_ptr<const VisualSettings> settings);

}  // namespace game
