// Copies of one template for each member of an enumeration. A copy is free exactly when its object is inactive.
#pragma once

#include "game/prelude.h"

namespace game {

template <NamedEnum Kind>
class GrowingPool : public Component {
 public:
  // In member order.
  std::vector<Template> templates;
  int baseCount = 8;
  // At least 1.
  int increaseByAtCapacity = 4;

  void Initialise() {
    pool_.resize(templates.size());
    for (std::size_t kind = 0; kind < pool_.size(); ++kind) Grow(kind, baseCount);
  }

  void DisableAll() {
    for (const auto& copies : pool_) {
      for (const auto& copy : copies) copy->SetActive(false);
    }
  }

 protected:
  // The name begins the pool's log lines.
  explicit GrowingPool(std::string_view name) : name_(name) {}

  // The copy comes back inactive.
  Ref<SceneObject> Take(Kind kind) {
    const auto index = static_cast<std::size_t>(kind);
    if (index >= pool_.size()) {
      Log::Error("{} pool doesn't contain {}", name_, EnumName(kind));
      return {};
    }
    for (const auto& copy : pool_[index]) {
      if (!copy->ActiveSelf()) return copy;
    }
    Log::Info("{} pool {} has reached capacity, increasing size by {}", name_, EnumName(kind), increaseByAtCapacity);
    return Grow(kind);
  }

  // Gives the first new copy.
  Ref<SceneObject> Grow(Kind kind) {
    const auto index = static_cast<std::size_t>(kind);
    const std::size_t oldSize = pool_.at(index).size();
    Grow(index, increaseByAtCapacity);
    return pool_[index].at(oldSize);
  }

 private:
  void Grow(std::size_t kind, int count) {
    for (int i = 0; i < count; ++i) pool_[kind].emplace_back(Instantiate(templates[kind], Owner()))->SetActive(false);
  }

  std::string_view name_;
  std::vector<std::vector<Ref<SceneObject>>> pool_;
};

}  // namespace game
