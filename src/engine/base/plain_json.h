// A quick reader for the plain JSON that the game's own files hold, in front of the full parser.
#pragma once

#include <nlohmann/json.hpp>
#include <optional>
#include <string_view>

namespace engine {

// The value that the full parser would make of the text, comments allowed, in a fraction of its time: none for any
// text it leaves to that parser, which then reads or refuses it. It leaves any fault, a "\u" escape, a byte past
// ASCII in a string, a repeated key, a whole number past 64 bits and nesting deeper than `deepest`.
std::optional<nlohmann::ordered_json> ParsePlainJson(std::string_view text, int deepest);

}  // namespace engine
