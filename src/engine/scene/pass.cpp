// The components that take part in one per-frame pass.
#include "engine/scene/pass.h"

#include <algorithm>

#include "engine/base/prefetch.h"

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
  // Walking the members is most of a pass's cost in a crowded scene, so it is done only when needed.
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
  // Enough for the whole of most components.
  constexpr std::size_t kUsualSize = 256;
  const auto fetchItem = [this](std::size_t i) { PrefetchMemory(members_[i].Get(), kUsualSize); };
  const auto fetchRelated = [this](std::size_t i) {
    if (const Component* soon = members_[i].Get(); soon && soon->running_) soon->Prefetch();
  };
  ForEachFetchingAhead(members_.size(), fetchItem, fetchRelated, [this](std::size_t i) {
    Component* component = members_[i].Get();
    if (!component || !component->running_) {
      someHaveLeft_ = true;
    } else if (component->started_) {
      component->Guarded([&] { (component->*hook_)(); });
    }
  });
}

}  // namespace engine
