// Chooses what a careless player does next.
#pragma once

#include <string>
#include <vector>

#include "engine/base/random.h"
#include "playtest/view.h"

namespace monkey {

// What a player makes for, besides whatever chance brings.
enum class Seeking { Nothing, Purchases, Spins };

// One action, as the playtest commands that carry it out. An eager player buys, merges, opens and fights more often.
std::vector<std::string> NextWhim(const playtest::View& view, engine::Generator& random, bool eager = false,
                                  Seeking seeking = Seeking::Nothing);

}  // namespace monkey
