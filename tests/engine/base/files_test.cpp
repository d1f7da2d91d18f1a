// Reading whole files within a cap.
#include "engine/base/files.h"

#include <gmock/gmock.h>

#include <sys/stat.h>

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

// A pipe that nobody writes must not hold the reader up.
TEST(ReadFile, OnlyAPlainFileIsRead) {
  const TempFolder folder;
  std::ofstream(folder.Path() / "empty.txt");
  EXPECT_EQ(ReadFile(folder.Path() / "empty.txt"), "");
  EXPECT_FALSE(ReadFile(folder.Path()));
  ASSERT_EQ(mkfifo((folder.Path() / "pipe").c_str(), 0600), 0);
  EXPECT_FALSE(ReadFile(folder.Path() / "pipe"));
}

}  // namespace
}  // namespace engine
