// Checked weak handles: how everything but an owner refers to a scene object or component.
#pragma once

#include <concepts>
#include <cstddef>
#include <functional>
#include <typeinfo>
#include <utility>

namespace engine {

// Tells whether one tracked thing still exists. Main thread only, so the count needs no atomics.
class Lifeline {
 public:
  Lifeline() = default;
  Lifeline(const Lifeline& other) : state_(other.state_) {
    if (state_) ++state_->holders;
  }
  Lifeline(Lifeline&& other) noexcept : state_(std::exchange(other.state_, nullptr)) {}
  Lifeline& operator=(Lifeline other) noexcept {
    std::swap(state_, other.state_);
    return *this;
  }
  ~Lifeline() {
    if (state_ && --state_->holders == 0) Free(state_);
  }

  bool Alive() const { return state_ && state_->alive; }
  bool operator==(const Lifeline&) const = default;

 private:
  friend class Tracked;
  struct State {
    int holders = 1;
    bool alive = true;
  };
  static void Free(State* state);

  State* state_ = nullptr;
};

// Base of whatever a Ref can point at.
class Tracked {
 public:
  Tracked();
  Tracked(const Tracked&) = delete;
  Tracked& operator=(const Tracked&) = delete;
  virtual ~Tracked() { Expire(); }

  const Lifeline& GetLifeline() const { return lifeline_; }

 protected:
  // From here on every handle reads as none.
  void Expire() { lifeline_.state_->alive = false; }

 private:
  Lifeline lifeline_;
};

[[noreturn]] void ThrowDeadReference(const std::type_info& handle);

// Reads as none once its target is destroyed; using it then throws. T may be only forward-declared where it is stored.
template <class T>
class Ref {
 public:
  Ref() = default;
  Ref(std::nullptr_t) {}
  Ref(T* target) : target_(target), lifeline_(target ? target->GetLifeline() : Lifeline{}) {}
  Ref(T& target) : Ref(&target) {}
  template <class Derived>
  requires(!std::same_as<Derived, T> && std::convertible_to<Derived*, T*>) Ref(const Ref<Derived>& other)
      : Ref(other.Get()) {}

  T* Get() const { return lifeline_.Alive() ? target_ : nullptr; }
  explicit operator bool() const { return lifeline_.Alive(); }
  T& operator*() const { return *operator->(); }
  T* operator->() const {
    if (!lifeline_.Alive()) ThrowDeadReference(typeid(Ref));
    return target_;
  }

  // None when the target is not a Derived.
  template <class Derived>
  Ref<Derived> As() const {
    return dynamic_cast<Derived*>(Get());
  }

  bool operator==(const Ref& other) const { return Get() == other.Get(); }
  bool operator==(const T* other) const { return Get() == other; }
  bool operator==(std::nullptr_t) const { return !lifeline_.Alive(); }

 private:
  T* target_ = nullptr;
  Lifeline lifeline_;
};

template <class T>
Ref(T*) -> Ref<T>;
template <class T>
requires std::derived_from<T, Tracked> Ref(T&)
->Ref<T>;

}  // namespace engine
