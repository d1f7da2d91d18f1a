// Files the running colliders by layer, and finds what the triggers touch after every fixed step.
#pragma once

#include <array>
#include <cstdint>
#include <vector>

#include "engine/physics/collider.h"
#include "engine/scene/system.h"

namespace engine {

class PhysicsSystem : public System {
 public:
  static constexpr std::size_t kLayerCount = 32;

  PhysicsSystem() : System(Order::Physics) {}

  void Add(Collider& collider);
  void Remove(Collider& collider);
  const std::vector<Collider*>& OnLayer(std::size_t layer) const { return lists_[layer]; }

  void BeginFrame() override;
  void AfterFixedUpdate() override;

 private:
  static constexpr std::size_t kTriggerList = kLayerCount;

  struct Probe {
    Collider* trigger;
    Vec3 center;
    float radius;
    std::vector<Ref<Collider>> touching;
  };
  // One probe in the chain of a grid cell.
  struct Link {
    int probe, next;
  };

  static std::size_t ListOf(const Collider& collider);
  void FileProbes();
  void FindTouchingProbes(Collider& solid);

  // One for each layer, then the triggers.
  std::array<std::vector<Collider*>, kLayerCount + 1> lists_;
  // These are kept between steps for their capacity.
  std::vector<Probe> probes_;
  std::vector<int> cells_;
  std::vector<Link> links_;
  std::vector<std::pair<Ref<Collider>, Ref<Collider>>> entered_;
};

}  // namespace engine
