// Base of every component that cameras draw.
#pragma once

#include <cstddef>
#include <vector>

#include "engine/render/material.h"
#include "engine/scene/component.h"

namespace engine {

class DrawList;

// Drawn while it is running, by the cameras whose culling mask holds its object's layer.
class Drawable : public EngineComponent {
 public:
  Material material;

  // The running ones, in no particular order.
  static const std::vector<Drawable*>& All();
  // Adds what it shows to one camera's picture. Never called in a frame that is not drawn.
  virtual void Submit(DrawList& list) = 0;

  void OnEnable() override;
  void OnDisable() override;

 private:
  std::size_t slot_ = 0;
};

}  // namespace engine
