// Every test runs with the game's rules checked, as the tools that play it do.
#include "engine/base/rule_checks.h"

namespace {

const bool kChecked = (engine::EnableRuleChecks(), true);

}  // namespace
