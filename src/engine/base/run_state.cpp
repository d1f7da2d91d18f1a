// State that lasts for one run of the application.
#include "engine/base/run_state.h"

#include <vector>

namespace engine {
namespace {
std::vector<void (*)()> drops;
}

void AtEndOfRun(void (*drop)()) { drops.push_back(drop); }

void EndRun() {
  while (!drops.empty()) {
    const auto drop = drops.back();
    drops.pop_back();
    drop();
  }
}

}  // namespace engine
