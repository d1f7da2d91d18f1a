// Unguessable identifiers and one-way digests, which owe nothing to the game's seeded generator.
#pragma once

#include <string>
#include <string_view>

namespace platform {

// Both give lower-case hexadecimal digits, two for each byte.
std::string RandomId(int bytes = 16);
std::string Digest(std::string_view content);

}  // namespace platform
