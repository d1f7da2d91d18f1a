// Checks of the game's own rules that cost time in every frame.
#include "engine/base/rule_checks.h"

#include <atomic>

namespace engine {
namespace {

// Read from any thread: the rule on the writer's threads is one of those checked.
std::atomic<bool>& Enabled() {
  static std::atomic<bool> enabled = false;
  return enabled;
}

}  // namespace

bool RuleChecks() { return Enabled().load(std::memory_order_relaxed); }

void EnableRuleChecks() { Enabled().store(true, std::memory_order_relaxed); }

}  // namespace engine
