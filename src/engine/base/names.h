// Names as numbers: hashes, and the members of enumerations.
#pragma once

#include <array>
#include <cstdint>
#include <optional>
#include <string_view>

#include "engine/base/named_enum.h"

namespace engine {

// The same in every run and on every machine.
int ToHash(std::string_view text, bool toLower = false);

using Hash128 = std::array<std::uint64_t, 2>;
// Reads a hash written as 32 hexadecimal digits, in either case; it does not hash the text.
std::optional<Hash128> ToHash128(std::string_view text);

template <NamedEnum E>
E ConvertToEnum(std::string_view name, E fallback) {
  return ParseEnum<E>(name).value_or(fallback);
}

}  // namespace engine
