// Checked weak handles.
#include "engine/base/ref.h"

#include <stdexcept>

#include "engine/base/type_name.h"

namespace engine {

void Lifeline::Free(State* state) { delete state; }

Tracked::Tracked() { lifeline_.state_ = new Lifeline::State; }

void ThrowDeadReference(const std::type_info& handle) {
  throw std::logic_error("Used a missing or destroyed " + TypeName(handle));
}

}  // namespace engine
