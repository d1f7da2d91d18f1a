// Ready-made copies of several templates, by key. A copy is free exactly when its object is inactive.
#pragma once

#include <map>
#include <stdexcept>

#include "engine/scene/scene_object.h"

namespace engine {

// T is the component on each template's root.
template <class T>
class ObjectPool : public Component {
 public:
  std::vector<Template> items;
  // The key of each item.
  std::vector<int> index;
  int basePoolSize = 0;
  // At least 1.
  int increaseByAtCapacity = 1;

  void Initialise() {
    pools_.clear();
    for (std::size_t i = 0; i < items.size(); ++i) {
      const auto [entry, isNew] = pools_.emplace(index.at(i), Pool{items[i], {}});
      if (!isNew) throw std::invalid_argument(fmt::format("Two pools have the key {}", index[i]));
      Grow(entry->second, basePoolSize);
    }
  }

  // The caller switches the copy on.
  Ref<T> GetItemFromPool(int key) {
    if (!pools_.contains(key)) {
      Log::Error("Pool doesn't contain {}", key);
      return {};
    }
    for (const Ref<T>& copy : pools_.at(key).copies) {
      if (!copy->Owner().ActiveSelf()) return copy;
    }
    Log::Info("Pool {} has reached capacity, increasing size by {}", key, increaseByAtCapacity);
    return IncreasePoolSize(key);
  }

  // Gives the first new copy.
  Ref<T> IncreasePoolSize(int key) {
    Pool& pool = pools_.at(key);
    const std::size_t oldSize = pool.copies.size();
    Grow(pool, increaseByAtCapacity);
    return pool.copies.at(oldSize);
  }

 private:
  struct Pool {
    Template item;
    std::vector<Ref<T>> copies;
  };

  void Grow(Pool& pool, int count) {
    for (int i = 0; i < count; ++i) {
      SceneObject& copy = Instantiate(pool.item, Owner());
      copy.SetActive(false);
      pool.copies.push_back(copy.Get<T>());
    }
  }

  std::map<int, Pool> pools_;
};

}  // namespace engine
