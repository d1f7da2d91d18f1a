// Reading a file of the profile, and keeping aside one that is damaged rather than losing it.
#include "platform/desktop/profile_file.h"

#include "engine/base/files.h"
#include "engine/base/log.h"

namespace platform {

std::filesystem::path NextDamagedName(const std::filesystem::path& file) {
  const auto stem = file.stem().string(), extension = file.extension().string();
  std::filesystem::path name;
  for (int number = 1; name.empty() || std::filesystem::exists(name); ++number) {
    name = file.parent_path() / fmt::format("{}.damaged-{}{}", stem, number, extension);
  }
  return name;
}

namespace {

// Moved, not copied: that costs nothing however large it is, and keeps it as it was found.
void SetAside(const std::filesystem::path& file, const std::filesystem::path& namedLike, std::string_view why) {
  const auto aside = NextDamagedName(namedLike);
  std::error_code failure;
  std::filesystem::rename(file, aside, failure);
  if (failure) {
    throw engine::FatalError(
        fmt::format("{}, and cannot be set aside as {}: {}", why, aside.string(), failure.message()));
  }
  engine::Log::Error("{}, so it has been set aside unread as {}", why, aside.string());
}

}  // namespace

std::optional<std::string> ReadOrSetAside(const std::filesystem::path& file, std::uintmax_t maxBytes,
                                          const std::filesystem::path& namedLike) {
  try {
    return engine::ReadFile(file, maxBytes);
  } catch (const engine::UnfitFile& error) {
    SetAside(file, namedLike, error.what());
    return std::nullopt;
  }
}

engine::OpenFile OpenOrSetAside(const std::filesystem::path& file, engine::FileAccess access, std::error_code& error) {
  auto opened = engine::OpenFile::Open(file, access, error);
  if (error.category() != engine::NotAFileCategory()) return opened;
  SetAside(file, file, fmt::format("{} is {}", file.string(), error.message()));
  return engine::OpenFile::Open(file, access, error);
}

}  // namespace platform
