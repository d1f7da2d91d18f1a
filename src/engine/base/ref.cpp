// Checked weak handles.
#include "engine/base/ref.h"

#include <memory_resource>
#include <stdexcept>

#include "engine/base/type_name.h"

namespace engine {

namespace {

// Every use of a handle reads its lifeline. Packed together they stay in the cache; on the heap each costs a miss.
// The pool is never destroyed, since static handles let go of their lifelines after everything else.
std::pmr::memory_resource& Lifelines() {
  alignas(std::pmr::unsynchronized_pool_resource) static std::byte room[sizeof(std::pmr::unsynchronized_pool_resource)];
  static auto* const pool = new (room) std::pmr::unsynchronized_pool_resource;
  return *pool;
}

}  // namespace

void Lifeline::Free(State* state) { std::pmr::polymorphic_allocator<>(&Lifelines()).delete_object(state); }

Tracked::Tracked() { lifeline_.state_ = std::pmr::polymorphic_allocator<>(&Lifelines()).new_object<Lifeline::State>(); }

void ThrowDeadReference(const std::type_info& handle) {
  throw std::logic_error("Used a missing or destroyed " + TypeName(handle));
}

}  // namespace engine
