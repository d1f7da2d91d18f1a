// Fuzzing: what a failing disk, a careless editor or a hostile peer might make of a text.
#pragma once

#include <filesystem>
#include <string>

#include "engine/base/random.h"

namespace monkey {

// Mostly swaps numbers for awkward ones, since that gets past a parser; sometimes cuts, repeats or garbles.
std::string Damaged(std::string text, engine::Generator& random);

// Damages a few saved values or the save file as a whole, and writes a remote.json of unreasonable settings.
void DamageProfile(const std::filesystem::path& profile, engine::Generator& random);

}  // namespace monkey
