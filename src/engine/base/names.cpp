// Hashes of names.
#include "engine/base/names.h"

#include <charconv>

#include "engine/base/strings.h"

namespace engine {

// FNV-1a.
int ToHash(std::string_view text, bool toLower) {
  // The second call takes the default false, so it recurses once.
  if (toLower) return ToHash(ToLower(text));
  std::uint32_t hash = 2166136261;
  // Read as unsigned, so a byte past 127 does not sign-extend into the hash's upper bits.
  for (const unsigned char letter : text) hash = (hash ^ letter) * 16777619;
  return static_cast<int>(hash);
}

std::optional<Hash128> ToHash128(std::string_view text) {
  constexpr std::size_t kDigitsPerHalf = 16;
  if (text.size() != 2 * kDigitsPerHalf) return std::nullopt;
  Hash128 hash{};
  for (const char* digits = text.data(); std::uint64_t & half : hash) {
    // Sixteen digits cannot overflow 64 bits, so stopping early is the only failure.
    if (std::from_chars(digits, digits + kDigitsPerHalf, half, 16).ptr != digits + kDigitsPerHalf) return std::nullopt;
    digits += kDigitsPerHalf;
  }
  return hash;
}

}  // namespace engine
