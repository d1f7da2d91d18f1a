// Reading whole files within a cap, and opening only what is a file, without waiting.
#include "engine/base/files.h"

#include <gmock/gmock.h>
#include <sys/socket.h>
#include <sys/stat.h>
#include <sys/un.h>
#include <unistd.h>

#include <fstream>

#include "engine/base/temp_folder.h"

namespace engine {
namespace {

TEST(ReadFile, ReadsUpToItsCapAndRefusesMoreBeforeReadingAny) {
  const TempFolder folder;
  const auto file = folder.Path() / "ten.txt";
  std::ofstream(file, std::ios::binary) << std::string_view(
      "0123\0"
      "6789",
      10);
  EXPECT_EQ(ReadFile(file, 10), std::string("0123\0"
                                            "6789",
                                            10));
  EXPECT_FALSE(ReadFile(folder.Path() / "missing.txt", 10));
  EXPECT_THAT([&] { ReadFile(file, 9); },
              testing::ThrowsMessage<FileTooLarge>(testing::HasSubstr(file.string() + " holds 10 bytes")));

  // Sparse, so that it costs no disk; reading it whole would take all the memory.
  std::filesystem::resize_file(file, std::uintmax_t{5} << 30);
  EXPECT_THROW(ReadFile(file), FileTooLarge);
}

// A pipe with no writer blocks an open for reading, and one with no reader an open for writing: each case would hang
// the test rather than fail it.
TEST(OpenFile, RefusesAnythingButAFileWithoutWaitingOnIt) {
  const TempFolder folder;
  const auto made = [&](const char* name, const std::function<int(const char*)>& make) {
    const auto path = folder.Path() / name;
    EXPECT_EQ(make(path.c_str()), 0) << name;
    return path;
  };
  const int listener = socket(AF_UNIX, SOCK_STREAM, 0);
  const struct {
    std::filesystem::path path;
    const char* said;
  } cases[]{
      {made("folder", [](const char* path) { return mkdir(path, 0700); }), "not a file but a folder"},
      {made("pipe", [](const char* path) { return mkfifo(path, 0600); }), "not a file but a named pipe"},
      {made("device", [](const char* path) { return symlink("/dev/zero", path); }), "not a file but a device"},
      {made("socket",
            [&](const char* path) {
              sockaddr_un address{.sun_family = AF_UNIX, .sun_path = {}};
              std::snprintf(address.sun_path, sizeof address.sun_path, "%s", path);
              return bind(listener, reinterpret_cast<const sockaddr*>(&address), sizeof address);
            }),
       "not a file but a socket"},
  };
  for (const auto& [path, said] : cases) {
    for (const auto access : {FileAccess::Read, FileAccess::Replace, FileAccess::Append, FileAccess::Keep}) {
      SCOPED_TRACE(fmt::format("{} {}", path.string(), static_cast<int>(access)));
      std::error_code error;
      EXPECT_FALSE(OpenFile::Open(path, access, error));
      EXPECT_EQ(error.category(), NotAFileCategory());
      EXPECT_EQ(error.message(), said);
    }
    EXPECT_THAT([&] { ReadFile(path); }, testing::ThrowsMessage<NotAFile>(path.string() + " is " + said));
    EXPECT_TRUE(std::filesystem::exists(path)) << "left as it was";
  }
  close(listener);

  // A link to a file is as good as the file, and a missing one is only missing.
  std::ofstream(folder.Path() / "file") << "held";
  std::filesystem::create_symlink(folder.Path() / "file", folder.Path() / "link");
  EXPECT_EQ(ReadFile(folder.Path() / "link"), "held");
  std::error_code error;
  EXPECT_FALSE(OpenFile::Open(folder.Path() / "missing", FileAccess::Read, error));
  EXPECT_EQ(error, std::errc::no_such_file_or_directory);
}

TEST(OpenFile, ReplacesAppendsOrKeepsWhatTheFileHeld) {
  const TempFolder folder;
  const auto path = folder.Path() / "file";
  std::ofstream(path) << "old";
  const std::pair<FileAccess, const char*> cases[]{
      {FileAccess::Replace, "new"}, {FileAccess::Append, "oldnew"}, {FileAccess::Keep, "new"}};
  for (const auto& [access, held] : cases) {
    std::ofstream(path) << "old";
    std::error_code error;
    auto file = OpenFile::Open(path, access, error);
    ASSERT_TRUE(file) << error.message();
    EXPECT_FALSE(file.Write("new"));
    EXPECT_FALSE(file.Close());
    EXPECT_EQ(ReadFile(path), held);
  }
  std::error_code error;
  ASSERT_TRUE(OpenFile::Open(folder.Path() / "created", FileAccess::Append, error));
  EXPECT_EQ(std::filesystem::status(folder.Path() / "created").permissions(),
            std::filesystem::perms::owner_read | std::filesystem::perms::owner_write)
      << "the profile's files are its owner's alone";
}

}  // namespace
}  // namespace engine
