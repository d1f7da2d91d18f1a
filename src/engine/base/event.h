// An ordered list of callbacks.
#pragma once

#include <algorithm>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "engine/base/ref.h"

namespace engine {

// Raising calls the list as it stood when the raise began; an exception stops it and goes to whoever raised.
// A subscription dies with its owner.
template <class... Args>
class Event {
 public:
  using Callback = std::function<void(Args...)>;

  // For a callback that needs nothing which could die before the event does.
  void Subscribe(Callback callback) { Add({std::move(callback), {}, {}}); }
  void Subscribe(const Tracked* owner, Callback callback) { Add({std::move(callback), owner->GetLifeline(), {}}); }
  template <class Owner, class Result, class Class>
  void Subscribe(Owner* owner, Result (Class::*method)(Args...)) {
    Add({[owner, method](Args... args) { (owner->*method)(args...); }, owner->GetLifeline(), Identity(method)});
  }

  // Removes the latest subscription of that method.
  template <class Result, class Class>
  void Unsubscribe(const Tracked* owner, Result (Class::*method)(Args...)) {
    const auto latest = std::find_if(entries_.rbegin(), entries_.rend(), [&](const auto& entry) {
      return entry->owner == owner->GetLifeline() && entry->method == Identity(method);
    });
    if (latest != entries_.rend()) entries_.erase(std::next(latest).base());
  }
  void UnsubscribeAll(const Tracked* owner) {
    std::erase_if(entries_, [&](const auto& entry) { return entry->owner == owner->GetLifeline(); });
  }
  void Clear() { entries_.clear(); }

  bool HasSubscribers() const {
    return std::ranges::any_of(entries_, [](const auto& entry) { return entry->Alive(); });
  }

  void Raise(Args... args) const {
    for (const auto snapshot = entries_; const auto& entry : snapshot) {
      if (entry->Alive()) entry->callback(args...);
    }
  }

 private:
  struct Entry {
    Callback callback;
    Lifeline owner;
    std::string method;

    bool Alive() const { return owner.Alive() || owner == Lifeline{}; }
  };

  template <class Method>
  static std::string Identity(Method method) {
    return {reinterpret_cast<const char*>(&method), sizeof method};
  }

  void Add(Entry entry) {
    std::erase_if(entries_, [](const auto& old) { return !old->Alive(); });
    if (entry.callback) entries_.push_back(std::make_shared<const Entry>(std::move(entry)));
  }

  std::vector<std::shared_ptr<const Entry>> entries_;
};

using Action = std::function<void()>;

// A callback that calls the method while its object exists, and does nothing afterwards.
template <class Owner, class Method, class... Bound>
auto Bind(Owner& owner, Method method, Bound... bound) {
  return [=, target = Ref<Owner>(owner)](auto&&... args) {
    if (target) std::invoke(method, *target, bound..., std::forward<decltype(args)>(args)...);
  };
}

}  // namespace engine
