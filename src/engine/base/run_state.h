// State that lasts for one run of the application, across scene loads.
#pragma once

#include <memory>

namespace engine {

void AtEndOfRun(void (*drop)());
// Drops all run state, newest first. The world does this when it is destroyed.
void EndRun();

// The run's one T, made on first use. Use it in place of a mutable static, so that a test or a tool can start the
// application afresh within one process. Main thread only.
template <class T>
T& RunState() {
  static std::unique_ptr<T> state;
  if (!state) [[unlikely]] {
    state = std::make_unique<T>();
    AtEndOfRun([] { state.reset(); });
  }
  return *state;
}

}  // namespace engine
