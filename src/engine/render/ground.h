// A patterned floor, with the scenery that stands on it and that scenery's soft shadows.
#pragma once

#include <memory>
#include <string>
#include <vector>

#include "engine/render/drawable.h"

namespace engine {

class Data;
struct Model;
struct View;

// A flat rounded rectangle covered with an SVG.
struct GroundLayer {
  // The asset's path.
  std::string pattern;
  // The size of one repeat; 0 stretches one copy over the layer.
  float tile = 0;
  Vec2 at;
  Vec2 size{400, 400};
  float round = 0;
  // The material's texture offset moves it.
  bool slides = false;
};

// { "pattern": "environments/art/boards.svg", "tile": 12, "at": [x, z], "size": [x, z], "round": 1, "slides": true }
void Read(const Data& data, GroundLayer& layer);

// Lies in its object's x-z plane. Set the fields before it is first drawn.
class Ground : public Drawable {
 public:
  // Shadows and light cover a square of this side about the origin.
  static constexpr float kLitSize = 64;

  // From the bottom up.
  std::vector<GroundLayer> layers;
  // Stands on the floor, at the same origin, and casts its shadows.
  const Model* scenery = nullptr;
  // An SVG, +z up, that multiplies the floor's colours: #CCCCCC changes nothing, and white is a patch of sun.
  std::string light;

  Ground();
  ~Ground() override;

  void Submit(DrawList& list) override;
  void Draw(const View& view);

 private:
  struct Baked;
  std::unique_ptr<Baked> baked_;
};

// { "ground": [layers], "scenery": "scenery/Bedroom", "light": "environments/art/window.svg" }
void Read(const Data& data, Ground& ground);

}  // namespace engine
