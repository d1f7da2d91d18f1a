// Unguessable identifiers and one-way digests, which owe nothing to the game's seeded generator.
#include "platform/random_id.h"

#include <fmt/format.h>
#include <sodium.h>

#include <vector>

#include "engine/base/log.h"

namespace platform {
namespace {

// Turns random or hashed bytes from libsodium into hexadecimal text. Both public functions get
// their storage from Buffer, which starts the library first; sodium_init may be called again at no
// harm, as it then returns 1 and only a negative result throws.
std::vector<unsigned char> Buffer(int bytes) {
  if (sodium_init() < 0) throw engine::FatalError("The system has no source of randomness");
  return std::vector<unsigned char>(bytes);
}

std::string Hex(const std::vector<unsigned char>& bytes) { return fmt::format("{:02x}", fmt::join(bytes, "")); }

}  // namespace

std::string RandomId(int bytes) {
  auto id = Buffer(bytes);
  randombytes_buf(id.data(), id.size());
  return Hex(id);
}

// No key goes into the hash, so equal content gives an equal digest in every run.
std::string Digest(std::string_view content) {
  auto digest = Buffer(crypto_generichash_BYTES);
  crypto_generichash(digest.data(), digest.size(), reinterpret_cast<const unsigned char*>(content.data()),
                     content.size(), nullptr, 0);
  return Hex(digest);
}

}  // namespace platform
