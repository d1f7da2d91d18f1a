// The components that take part in one per-frame pass, in execution order.
#pragma once

#include <vector>

#include "engine/scene/component.h"

namespace engine {

class Pass {
 public:
  Pass(std::uint8_t bit, void (Component::*hook)()) : bit_(bit), hook_(hook) {}

  // Takes effect at the next run, so the list never changes under a running pass.
  void Enlist(Component& component);
  void Run();

  static bool RunsBefore(const Component& a, const Component& b);

 private:
  void Refresh();

  std::uint8_t bit_;
  void (Component::*hook_)();
  std::vector<Ref<Component>> members_, joining_;
  bool someHaveLeft_ = false;
};

}  // namespace engine
