// A view of the scene, along its object's +z.
#pragma once

#include <array>
#include <optional>
#include <vector>

#include "engine/render/lens.h"
#include "engine/render/texture.h"
#include "engine/scene/scene_object.h"

namespace engine {

class Camera : public EngineComponent, public Lens {
 public:
  enum DepthTextureMode : unsigned { kNoDepthTexture = 0, kDepth = 1, kDepthNormals = 2, kMotionVectors = 4 };

  // A camera that sees no layer draws nothing and clears nothing.
  LayerMask cullingMask = kAllLayers;
  // By layer: an object farther away than this is left out. 0 leaves it to the far plane.
  std::array<float, 32> layerCullDistances{};
  // Lower depths draw first.
  float depth = 0;
  // None draws over what earlier cameras drew. A target texture is then cleared to transparent.
  std::optional<Colour> clearColour;
  // None draws to the screen.
  RenderTexture targetTexture;
  // From 0 to 1. The screen takes the greatest blur of its cameras; the canvas stays sharp.
  float blur = 0;
  // The extra pictures that are asked for. No shader samples one, so the renderer makes none.
  unsigned depthTextureMode = kNoDepthTexture;

  // The running cameras by depth.
  static std::vector<Camera*> All();
  // The first running camera that draws something to the screen.
  static Ref<Camera> Main();

  // Whether the culling mask and distances let the object through.
  bool Shows(const SceneObject& object) const;

  // That of the target texture or the screen.
  Vec2i PixelSize() const;
  float Aspect() const;

  // Screen points are pixels from the bottom left; the viewport runs from (0, 0) there to (1, 1). A point's z is its
  // distance in front of the camera.
  Ray ScreenPointToRay(Vec2 point) const;
  Vec3 WorldToScreenPoint(Vec3 point) const;
  Vec3 WorldToViewportPoint(Vec3 point) const;
  Vec3 ScreenToWorldPoint(Vec3 point) const;
  Vec2 ScreenToViewportPoint(Vec2 point) const;

  void OnEnable() override;
  void OnDisable() override;

 private:
  // Half the view's width and height at that distance.
  Vec2 HalfExtentAt(float distance) const;
};

}  // namespace engine
