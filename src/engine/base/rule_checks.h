// Checks of the game's own rules that cost time in every frame: on in the tests and the tools that play the game, off
// for a player.
#pragma once

namespace engine {

// Whether this program checks the rules. A rule broken while it does is a fault.
bool RuleChecks();
// For the test programs and the tools that play the game, before anything runs.
void EnableRuleChecks();

}  // namespace engine
