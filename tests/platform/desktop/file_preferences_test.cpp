// The preference file survives damage, failed writes and a second process.
#include "platform/desktop/file_preferences.h"

#include <gmock/gmock.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <csignal>
#include <fstream>

#include "engine/base/files.h"
#include "engine/base/random.h"
#include "engine/base/temp_folder.h"
#include "platform/desktop/desktop_device.h"
#include "platform/desktop/profile_lock.h"
#include "support/world_test.h"

namespace platform {
namespace {

// Starts each test with a saved profile holding an int, a float and a string, then damages, blocks
// or removes its files and opens the folder again to see what a new start reads. A profile has the
// main file, a last good copy that stands in for it, and numbered copies of whatever was found
// damaged. Writes go through a temporary file beside the target, which is where several tests put
// an obstacle. Opening a FilePreferences can itself change the folder, so the order of openings
// matters.
class FilePreferencesTest : public test::WorldTest {
 protected:
  FilePreferencesTest() {
    FilePreferences first(folder);
    first.SetInt("count", 7);
    first.SetFloat("share", 2);
    first.SetString("name", "Bobbin \"B\"");
    first.WriteNowAndWait();
  }
  void Overwrite(std::string_view text) const { std::ofstream(folder / "preferences.json") << text; }

  // Has to come before the path taken from it, as members are initialised in the order they are
  // declared.
  engine::TempFolder temp;
  std::filesystem::path folder = temp.Path();
};

TEST_F(FilePreferencesTest, KeepsEachTypeAcrossRuns) {
  const FilePreferences again(folder);
  EXPECT_EQ(*again.Find("count"), Preferences::Value(7));
  // The saved 2 is a whole number but has to come back as a float, not an int.
  EXPECT_EQ(*again.Find("share"), Preferences::Value(2.f));
  EXPECT_EQ(again.GetString("name"), "Bobbin \"B\"");
  // Asking for a string as an int gives the default instead of a conversion.
  EXPECT_EQ(again.GetInt("name", -1), -1);
}

TEST_F(FilePreferencesTest, SetsDamageAsideAndUsesTheLastGoodCopy) {
  // In turn: a text cut short, an empty file, JSON that is not an object, an int above the 32-bit
  // limit of 2147483647, and a number too large for a float. The last holds a good count of 7, but
  // the whole file is still set aside.
  for (int number = 1; const char* damage : {R"({"count": 9, "na)", "", "[]", R"({"count": 3000000000})",
                                             R"({"count": 7, "share": 1e300})"}) {
    SCOPED_TRACE(damage);
    Overwrite(damage);
    EXPECT_EQ(FilePreferences(folder).GetInt("count"), 7);
    // Each round adds a copy with the next number, so the earlier ones are not written over.
    EXPECT_EQ(engine::ReadFile(folder / fmt::format("preferences.damaged-{}.json", number++)), damage);
  }
}

TEST_F(FilePreferencesTest, EachDamagedOrOversizedCopyIsKeptAsFoundAndNamedBeforeAnyWriteReachesIt) {
  enum class As { Sound, Missing, Cut, Huge };
  const std::string sound = engine::ReadFile(folder / "preferences.json").value();
  // Two thirds of the text ends inside the object, so it cannot be parsed.
  const std::string cut = sound.substr(0, sound.size() * 2 / 3);
  // Sparse, so that it costs no disk; read whole it would take all the memory.
  constexpr std::uintmax_t kHuge = std::uintmax_t{5} << 30;
  // The count is what a start should find: 7 if either file is sound, or the default of -1 if
  // neither is. A damaged last good copy is kept aside even when the main file is sound.
  const struct {
    As file, lastGood;
    int count;
  } cases[]{
      {As::Missing, As::Cut, -1}, {As::Cut, As::Cut, -1},  {As::Huge, As::Sound, 7},
      {As::Huge, As::Huge, -1},   {As::Sound, As::Cut, 7}, {As::Missing, As::Huge, -1},
  };
  for (const auto& [file, lastGood, count] : cases) {
    constexpr std::array kNames{"sound", "missing", "cut", "huge"};
    SCOPED_TRACE(
        fmt::format("{} / {}", kNames[static_cast<std::size_t>(file)], kNames[static_cast<std::size_t>(lastGood)]));
    const engine::TempFolder profile;
    std::vector<std::pair<std::filesystem::path, As>> damaged;
    // The main file comes first, and the loop further down relies on that order when it numbers
    // the copies.
    for (const auto& [name, as] : {std::pair{"preferences.json", file}, {"preferences.last-good.json", lastGood}}) {
      const auto path = profile.Path() / name;
      if (as != As::Missing) std::ofstream(path) << (as == As::Cut ? cut : sound);
      if (as == As::Huge) std::filesystem::resize_file(path, kHuge);
      if (as == As::Cut || as == As::Huge) damaged.emplace_back(path, as);
    }

    FilePreferences preferences(profile.Path());
    EXPECT_EQ(preferences.GetInt("count", -1), count);
    // Changing a value makes the save below write over the profile's files, so the copies checked
    // afterwards must have been made before it.
    preferences.SetInt("count", 1);
    EXPECT_TRUE(preferences.WriteNowAndWait());
    for (int number = 1; const auto& [path, as] : damaged) {
      const auto copy = profile.Path() / fmt::format("preferences.damaged-{}.json", number++);
      if (as == As::Cut) EXPECT_EQ(engine::ReadFile(copy), cut);
      if (as == As::Huge) EXPECT_EQ(std::filesystem::file_size(copy), kHuge);
      EXPECT_TRUE(std::ranges::any_of(log, [&](const std::string& line) {
        return line.find(path.string()) != line.npos && line.find(copy.string()) != line.npos;
      })) << path;
    }
    // No copy beyond those expected: a sound or missing file leaves none.
    EXPECT_FALSE(
        std::filesystem::exists(profile.Path() / fmt::format("preferences.damaged-{}.json", damaged.size() + 1)));
  }
}

TEST_F(FilePreferencesTest, DamageFoundLaterIsKeptOnceARunAsReadWithTheLastGoodCopyAtHand) {
  // This parses and has the right types, so the start accepts it. The fault is one that a user of
  // the values would notice later.
  const std::string asRead = R"({"count": 8, "name": "torn", "share": 2})";
  Overwrite(asRead);
  {
    FilePreferences preferences(folder);
    // Written over before the damage is found, and then changed again.
    preferences.SetString("name", "mended");
    EXPECT_TRUE(preferences.WriteNowAndWait());
    preferences.SetInt("count", 9);
    preferences.KeepAside("name.part");
    // Unlike KeepAside, this also gives up the present value: count was read as 8 and set to 9,
    // and returns to the last good 7.
    preferences.SetAside("count");
    EXPECT_EQ(preferences.GetInt("count"), 7);
    EXPECT_EQ(*preferences.FindLastGood("count"), Preferences::Value(7));
    EXPECT_FALSE(preferences.FindLastGood("absent"));
  }
  // Holds the bytes as the start read them, without "mended", although the file had been written
  // over by then.
  EXPECT_EQ(engine::ReadFile(folder / "preferences.damaged-1.json"), asRead);
  // Two reports in one run share a single copy, and the log lines below both name it.
  EXPECT_FALSE(std::filesystem::exists(folder / "preferences.damaged-2.json"));
  for (const char* what : {"name.part", "count"}) {
    EXPECT_TRUE(Logged(fmt::format("{} cannot be read at {}, so it has been set aside as {}",
                                   (folder / "preferences.json").string(), what,
                                   (folder / "preferences.damaged-1.json").string())));
  }

  // A copy that the start made serves the run as well.
  Overwrite(R"({"count": 7, "share": 1e300})");
  // The start already kept this file because of the 1e300, so KeepAside adds no third copy.
  FilePreferences(folder).KeepAside("count");
  EXPECT_EQ(engine::ReadFile(folder / "preferences.damaged-2.json"), R"({"count": 7, "share": 1e300})");
  EXPECT_FALSE(std::filesystem::exists(folder / "preferences.damaged-3.json"));
}

TEST_F(FilePreferencesTest, TheLastGoodCopyStandsInForAMissingFileButADeletedFolderIsAFreshStart) {
  // The name differs from the fixture's, so the check below can tell this text from a rewritten
  // one.
  const std::string lastGood = R"({"count": 7, "name": "as read"})";
  std::ofstream(folder / "preferences.last-good.json") << lastGood;
  std::filesystem::remove(folder / "preferences.json");
  {
    FilePreferences preferences(folder);
    EXPECT_EQ(preferences.GetInt("count"), 7);
    // Damage found later in what stood in is kept as that copy was read, though the start has written over it.
    preferences.KeepAside("name");
    EXPECT_EQ(engine::ReadFile(folder / "preferences.damaged-1.json"), lastGood);
  }
  EXPECT_TRUE(Logged("is missing"));
  EXPECT_EQ(FilePreferences(folder).GetInt("count"), 7);
  EXPECT_TRUE(std::filesystem::exists(folder / "preferences.json"));

  // This takes the last good copy too, so nothing is left to restore and no old value may return.
  std::filesystem::remove_all(folder);
  EXPECT_FALSE(FilePreferences(folder).HasKey("count"));
}

TEST_F(FilePreferencesTest, AFailedWriteLeavesTheOldFileWhole) {
  FilePreferences preferences(folder);
  preferences.SetInt("count", 8);
  // In the way of the write's temporary file, and there to stay, as a full disk would be.
  std::filesystem::create_directory(folder / "preferences.json.new");
  EXPECT_FALSE(preferences.WriteNowAndWait());
  EXPECT_TRUE(Logged("Cannot write"));
  EXPECT_TRUE(preferences.WriteFailed());
  // A second object reads what is on disk, where the old 7 must still stand.
  EXPECT_EQ(FilePreferences(folder).GetInt("count"), 7);

  // The failed save is tried again by itself once there is room, and its success clears the failure.
  std::filesystem::remove(folder / "preferences.json.new");
  // Nothing asks for a save here. The wait succeeds through the repeated attempt alone.
  EXPECT_TRUE(preferences.WaitForWrites());
  EXPECT_FALSE(preferences.WriteFailed());
  EXPECT_EQ(FilePreferences(folder).GetInt("count"), 8);

  // So does the next write.
  preferences.SetInt("count", 9);
  std::filesystem::create_directory(folder / "preferences.json.new");
  EXPECT_FALSE(preferences.WriteNowAndWait());
  std::filesystem::remove(folder / "preferences.json.new");
  // A new request can also end the failed state, without a changed value.
  preferences.RequestWrite();
  EXPECT_TRUE(preferences.WaitForWrites());
  EXPECT_FALSE(preferences.WriteFailed());
  EXPECT_EQ(FilePreferences(folder).GetInt("count"), 9);
}

TEST_F(FilePreferencesTest, WhatIsWrittenIsReadBackAndWhatCouldNotBeIsNotWritten) {
  FilePreferences preferences(folder);
  // Just as large as a start reads, once the file's own text is counted.
  preferences.SetString("ballast", "");
  ASSERT_TRUE(preferences.WriteNowAndWait());
  // The file is measured with an empty ballast, so each letter added makes it one byte longer and
  // room is exactly what is left up to the limit.
  const std::size_t room = FilePreferences::kMaxBytes - std::filesystem::file_size(folder / "preferences.json");
  // The size that is one byte too large goes first, so its refusal is checked against the small
  // file, before the save that fits replaces it.
  for (const std::size_t size : {room + 1, room}) {
    SCOPED_TRACE(size);
    preferences.SetString("ballast", std::string(size, 'x'));
    EXPECT_EQ(preferences.WriteNowAndWait(), size == room);
    const FilePreferences again(folder);
    EXPECT_EQ(again.GetString("ballast").size(), size == room ? room : 0);
    // After the refusal the last good copy keeps its earlier size, which is the limit less room.
    // After the save that fits it is as large as the limit.
    EXPECT_EQ(std::filesystem::file_size(folder / "preferences.last-good.json"),
              size == room ? FilePreferences::kMaxBytes : FilePreferences::kMaxBytes - room);
  }
  EXPECT_TRUE(Logged(fmt::format("Cannot write the save: {} would be {} bytes, more than the {} that a start reads",
                                 (folder / "preferences.json").string(), FilePreferences::kMaxBytes + 1,
                                 FilePreferences::kMaxBytes)));
  EXPECT_FALSE(Logged("set aside"));
}

// The temporary file is the one named, and a pipe in its place, which would hang the writer, is refused in the same
// way.
TEST_F(FilePreferencesTest, AFailedWriteNamesTheFileThatFailed) {
  for (const char* name : {"preferences.json", "preferences.last-good.json"}) {
    for (const bool pipe : {false, true}) {
      SCOPED_TRACE(fmt::format("{} {}", name, pipe));
      const auto blocker = folder / fmt::format("{}.new", name);
      FilePreferences preferences(folder);
      preferences.SetInt("count", 8);
      // Opening a pipe for writing waits until someone reads from it, so the writer has to look at
      // what is there before it opens it.
      ASSERT_EQ(pipe ? mkfifo(blocker.c_str(), 0600) : mkdir(blocker.c_str(), 0700), 0);
      // Clears what earlier rounds logged, so the message found must come from this write.
      log.clear();
      EXPECT_FALSE(preferences.WriteNowAndWait());
      EXPECT_TRUE(Logged(fmt::format("Cannot write the save: {}: not a file but a {}", blocker.string(),
                                     pipe ? "named pipe" : "folder")))
          << testing::PrintToString(log);
      std::filesystem::remove(blocker);
    }
  }
}

TEST_F(FilePreferencesTest, AKillAtAnyMomentLeavesTheLastSaveOrTheOneBefore) {
  engine::Generator random;
  for (int round = 0; round < 200; ++round) {
    // Both processes count on from what is on disk, so the numbers keep rising over the rounds.
    int finished = FilePreferences(folder).GetInt("count");
    std::array<int, 2> reports{};
    ASSERT_EQ(pipe(reports.data()), 0);
    const pid_t saver = fork();
    ASSERT_GE(saver, 0);
    if (saver == 0) {
      for (FilePreferences preferences(folder);;) {
        preferences.SetInt("count", ++finished);
        // Makes each save longer, which raises the chance that the kill lands inside one.
        preferences.SetString("ballast", std::string(50'000, 'x'));
        // The number is sent only after its save is complete. _exit leaves without running
        // destructors, so the child does not clean up the folder that the parent still uses.
        if (!preferences.WriteNowAndWait() || write(reports[1], &finished, sizeof finished) < 0) _exit(1);
      }
    }
    // The parent must drop its copy of the writing end. Otherwise the pipe would not close when
    // the child dies, and the loop that drains it would wait for ever.
    close(reports[1]);
    const auto hearOfSave = [&] { return read(reports[0], &finished, sizeof finished) > 0; };
    // Waits for the first save, so the kill does not come before there is one to check.
    EXPECT_TRUE(hearOfSave());
    usleep(random.Range(0, 4000));
    kill(saver, SIGKILL);
    waitpid(saver, nullptr, 0);
    while (hearOfSave()) continue;
    close(reports[0]);

    const int found = FilePreferences(folder).GetInt("count");
    // The kill can fall after a save but before its report. If 5 was the last number heard, the
    // file may hold 5 or 6, but nothing older and nothing torn.
    ASSERT_TRUE(found == finished || found == finished + 1) << found << " after " << finished;
    ASSERT_FALSE(Logged("damaged"));
  }
}

TEST_F(FilePreferencesTest, AProfileServesOneGameAtATimeAndMustBeWritable) {
  {
    const ProfileLock first(folder);
    EXPECT_THROW(ProfileLock{folder}, engine::FatalError);
  }
  // The lock went with the first object at the end of its scope, so the folder can be taken again.
  EXPECT_NO_THROW(ProfileLock{folder});
  // The path runs through a regular file, so no folder can be made there.
  EXPECT_THROW(ProfileLock{folder / "preferences.json" / "below"}, engine::FatalError);
}

TEST(DesktopDevice, HasALastingIdForEachProfileAndReadsLocaleNames) {
  const engine::TempFolder one, other;
  EXPECT_EQ(DescribeDevice(one.Path()).uniqueId, DescribeDevice(one.Path()).uniqueId);
  EXPECT_NE(DescribeDevice(one.Path()).uniqueId, DescribeDevice(other.Path()).uniqueId);

  // The encoding and the modifier are cut off. A name without a country leaves it empty, and the
  // plain C locale reads as English.
  for (const auto& [name, expected] : {std::pair{"pt_BR.UTF-8", "pt/BR"}, {"de@euro", "de/"}, {"C.UTF-8", "en/"}}) {
    Device device;
    ApplyLocaleName(name, device);
    EXPECT_EQ(device.language + "/" + device.country, expected);
  }
}

}  // namespace
}  // namespace platform
