// Reading a file of the profile, and keeping aside one that is damaged rather than losing it.
#pragma once

#include <cstdint>
#include <filesystem>
#include <optional>
#include <string>

#include "engine/base/files.h"

namespace platform {

// The first free name of the form STEM.damaged-N.EXT beside the file: device-id.damaged-1, analytics.damaged-2.jsonl.
std::filesystem::path NextDamagedName(const std::filesystem::path& file);

// None when the file is missing or cannot be read. One larger than maxBytes is damage, which would take long or fail
// to read whole, and so is a folder, pipe or device in its place, which could hang the reader: it is moved unread to
// the NextDamagedName of `namedLike`, with one log line, and reads as none, so that the next start does not meet it
// again. Throws a FatalError when it cannot be moved.
std::optional<std::string> ReadOrSetAside(const std::filesystem::path& file, std::uintmax_t maxBytes,
                                          const std::filesystem::path& namedLike);
inline std::optional<std::string> ReadOrSetAside(const std::filesystem::path& file, std::uintmax_t maxBytes) {
  return ReadOrSetAside(file, maxBytes, file);
}

// Opens the file as engine::OpenFile does, except that a folder, pipe or device in its place is set aside as above, and
// a fresh file opened in its place.
engine::OpenFile OpenOrSetAside(const std::filesystem::path& file, engine::FileAccess access, std::error_code& error);

}  // namespace platform
