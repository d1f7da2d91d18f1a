// The components that take part in one per-frame pass.
#include "engine/scene/pass.h"

#include <algorithm>

#include "engine/scene/scene_object.h"

namespace engine {

bool Pass::RunsBefore(const Component& a, const Component& b) {
  return std::pair(a.ExecutionOrder(), a.serial_) < std::pair(b.ExecutionOrder(), b.serial_);
}

void Pass::Enlist(Component& component) {
  if (!(component.passes_ & bit_) || (component.listedPasses_ & bit_)) return;
  component.listedPasses_ |= bit_;
  joining_.emplace_back(component);
}

void Pass::Refresh() {
  const auto hasLeft = [this](const Ref<Component>& member) {
    if (member && !member->running_) member->listedPasses_ &= ~bit_;
    return !member || !member->running_;
  };
  // Walking the members is most of a pass's cost in a big battle, so it is done only when there is something to do.
  if (!std::exchange(someHaveLeft_, false) && joining_.empty()) return;
  std::erase_if(members_, hasLeft);
  std::erase_if(joining_, hasLeft);
  if (joining_.empty()) return;

  const auto before = [](const Ref<Component>& a, const Ref<Component>& b) { return RunsBefore(*a, *b); };
  std::ranges::sort(joining_, before);
  const auto firstNew = members_.insert(members_.end(), joining_.begin(), joining_.end());
  std::inplace_merge(members_.begin(), firstNew, members_.end(), before);
  joining_.clear();
}

void Pass::Run() {
  Refresh();
  for (std::size_t i = 0; i < members_.size(); ++i) {
    // A big battle does not fit the cache, and the members lie all over the heap.
    if (i + 8 < members_.size()) __builtin_prefetch(members_[i + 8].Get());
    if (const Component* soon = i + 4 < members_.size() ? members_[i + 4].Get() : nullptr) soon->Owner().Prefetch();

    Component* component = members_[i].Get();
    if (!component || !component->running_) {
      someHaveLeft_ = true;
    } else if (component->started_) {
      component->Guarded([&] { (component->*hook_)(); });
    }
  }
}

}  // namespace engine
