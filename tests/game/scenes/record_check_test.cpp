// The start-up check finds a bad record wherever it lies, over a few files of the test's own, and a missing picture
// wherever a shipped record names it.
#include "game/scenes/record_check.h"

#include <gmock/gmock.h>
#include <sys/stat.h>

#include <fstream>
#include <functional>
#include <map>
#include <memory>
#include <set>

#include "engine/base/assets.h"
#include "engine/base/data.h"
#include "engine/base/log.h"
#include "engine/base/run_state.h"
#include "engine/base/strings.h"
#include "engine/base/temp_folder.h"
#include "game/prelude.h"
#include "support/world_test.h"

namespace game {
namespace {

using namespace std::string_literals;

// A level list, a scenery model that includes a prop, which no part of a start would read, an effect with its
// sprites, the tuning table, a shader's two stages and a list of sounds.
const std::map<std::string, std::string> kFiles{
    {"effects/Puff.json", R"({"emitters": [{"sprite": "disc", "burst": 8}]})"},
    {"sprites/disc.svg", R"(<svg xmlns="http://www.w3.org/2000/svg" viewBox="0 0 8 8"><circle r="4"/></svg>)"},
    {"sprites/drop.svg", R"(<svg xmlns="http://www.w3.org/2000/svg" viewBox="0 0 8 8"/>)"},
    {"shaders/sprite.frag", "void main() {}"},
    {"shaders/sprite.vert", "void main() {}"},
    {"tables/Variables.tsv",
     "Name\tValues\nWaitTimeForBasicChest\t1\nWaitTimeForEpicChest\t4\n"
     "MaxSkipCostForBasicChest\t30\nMaxSkipCostForEpicChest\t90\nStunTimes\t0.5,1,2\n"
     "AttackSpeedVariance\t-0.1,0.1\nCoinRewardMultiplier\t1,2,3,4,5,6,7,8,9,10\n"},
    {"levels/campaign/30.json", R"({"name": "Env_SwampName_10", "grid": [5, 3], "levels": [
       {"coins": 60, "army": [". . Boar1"]}, {"coins": 70, "army": ["Ram1 . Boar2"]}]})"},
    {"models/palette.json", R"({"paper": "#F4F0E8"})"},
    {"models/props/Block.json", R"({"pieces": [{"box": 1, "colour": "paper"}]})"},
    {"models/scenery/Beach.json", R"({"pieces": [{"include": "props/Block", "at": [2, 0, 1], "scale": 0.7}]})"},
    {"sounds/instruments.json", "{}"},
    {"sounds/interface.json", R"({"sounds": {}})"},
};

// Groups of ten <use> elements, each group copying the one before, `rounds` deep: each round makes ten times as many.
std::string Copies(int rounds) {
  std::string markup = R"(><rect id="a0" width="1" height="1"/>)";
  for (int round = 1; round <= rounds; ++round) {
    markup += fmt::format(R"(<g id="a{}">)", round);
    for (int copy = 0; copy < 10; ++copy) markup += fmt::format(R"(<use href="#a{}"/>)", round - 1);
    markup += "</g>";
  }
  return markup + "</svg>";
}

// Writes the files into a folder of their own and makes it the assets' for the run.
void WriteAssets(const TempFolder& root, const std::map<std::string, std::string>& files) {
  for (const auto& [path, text] : files) {
    std::filesystem::create_directories((root.Path() / path).parent_path());
    std::ofstream(root.Path() / path) << text;
  }
  Assets::SetRootForRun(root.Path());
}

TEST(RecordCheck, ABadRecordAnywhereStopsTheStartWithItsFileAndKey) {
  struct Case {
    std::string path, from, to;
    const char* failure;  // none when every record is good
  };
  const Case cases[] = {
      {"", "", "", nullptr},
      {"levels/campaign/30.json", "Ram1", "Zebar3",
       R"(assets/levels/campaign/30.json: /levels/1/army/0: "Zebar3" is not a unit kind)"},
      {"models/scenery/Beach.json", R"("scale")", R"("sacle")",
       R"(assets/models/scenery/Beach.json: /pieces/0/sacle: unknown key; the nearest known: "scale")"},
      {"models/props/Block.json", R"("colour")", R"("color")",
       R"(assets/models/props/Block.json: /pieces/0/color: unknown key; the nearest known: "colour")"},
      // Named before the emitter's rule that it needs a burst or a rate.
      {"effects/Puff.json", R"("burst")", R"("burts")",
       R"(assets/effects/Puff.json: /emitters/0/burts: unknown key; the nearest known: "burst")"},
      {"effects/Puff.json", R"("disc")", R"("disk")",
       R"(assets/effects/Puff.json: /emitters/0/sprite: no such sprite in assets/sprites; the nearest known: "disc")"},
      {"tables/Variables.tsv", "StunTimes", "StunTimez",
       R"(assets/tables/Variables.tsv: line 6: unknown row "StunTimez"; the nearest known: "StunTimes")"},
      // As a spreadsheet may save it.
      {"tables/Variables.tsv", "Name\tValues\n", "\xEF\xBB\xBFNAME\tvalues\r\n", nullptr},
      {"sprites/drop.svg", "/>", ">", "assets/sprites/drop.svg: line 1: "},
      {"sprites/drop.svg", R"( viewBox="0 0 8 8")", "", "assets/sprites/drop.svg: needs a viewBox"},
      {"sprites/drop.svg", R"(viewBox="0 0 8 8")", R"(width="8" height="8")", nullptr},
      {"sprites/drop.svg", R"(viewBox="0 0 8 8")", R"(width="8")", "assets/sprites/drop.svg: needs a viewBox"},
      // Only the root's own size counts.
      {"sprites/drop.svg", R"( viewBox="0 0 8 8"/>)", R"(><g viewBox="0 0 8 8"/></svg>)",
       "assets/sprites/drop.svg: needs a viewBox"},
      {"sprites/drop.svg", "<svg ", "<g ", "assets/sprites/drop.svg: the root element is not <svg>"},
      {"sprites/drop.svg", "/>", "/><svg/>", "assets/sprites/drop.svg: line 1: "},
      {"shaders/sprite.frag", "", "", "assets/shaders/sprite.vert: no shaders/sprite.frag to make a program with"},
      {"notes/plan.json", "", "{}", "assets/notes/plan.json: no reader takes this file"},
      {"tables/Extra.tsv", "", "Name\n", "assets/tables/Extra.tsv: no reader takes this file; the nearest known: "},
      {"ui/about.jsonc", "", "{}", "assets/ui/about.jsonc: no reader takes this file"},
      {"ui/about.txt", "", "About", "assets/ui/about.txt: no reader takes this file"},
      {"sounds/readme.txt", "", "Notes", "assets/sounds/readme.txt: no reader takes this file"},
      // What an editor leaves beside the files it has open is passed over.
      {"tables/.~lock.Variables.tsv#", "", ",user,host,01.01.2030 12:00,", nullptr},
      {"sprites/.DS_Store", "", "Bud1"s + '\0', nullptr},
      {"sounds/interface.json~", "", "{", nullptr},
      {"sounds/#interface.json#", "", "{", nullptr},
      {"sprites/.thumbnails/disc.png", "", "PNG", nullptr},
      // GL reads a shader's text only up to a NUL, and then finds no main.
      {"shaders/sprite.frag", "", "void main() {}\n"s + '\0', "assets/shaders/sprite.frag: line 2: a NUL byte"},
      // A picture's size is read as the loader reads it.
      {"sprites/drop.svg", "0 0 8 8", "0 0 zz zz", R"(assets/sprites/drop.svg: the viewBox "0 0 zz zz" is not four)"},
      {"sprites/drop.svg", "0 0 8 8", "0 0 0 0", R"(assets/sprites/drop.svg: the viewBox "0 0 0 0" has no area)"},
      {"sprites/drop.svg", R"(viewBox="0 0 8 8")", R"(width="8px" height="8px")", nullptr},
      // The loader expands entities, and a few nested ones make millions of copies.
      {"sprites/drop.svg", "<svg ", "<!DOCTYPE svg [<!ENTITY i \"8\">]>\n<svg ",
       "assets/sprites/drop.svg: line 1: the entity 'i': a picture may declare or use no entities"},
      {"sprites/disc.svg", R"(r="4")", R"(r="&i;")",
       "assets/sprites/disc.svg: line 1: the entity 'i': a picture may declare or use no entities"},
      // As do <use> elements that copy copies: each round here is ten times the one before.
      {"sprites/drop.svg", "/>", Copies(3), nullptr},
      {"sprites/drop.svg", "/>", Copies(5),
       "assets/sprites/drop.svg: holds 246907 elements, each copy that a <use> makes counted, more than the 20000"},
      {"sprites/drop.svg", "/>",
       R"( xmlns:xlink="http://www.w3.org/1999/xlink"><g id="a"><g><use xlink:href="#a"/></g></g></svg>)",
       R"(assets/sprites/drop.svg: a <use> of "#a" leads back into itself)"},
  };
  for (const Case& test : cases) {
    SCOPED_TRACE(test.path);
    TempFolder root;
    auto files = kFiles;
    // An empty `to` in place of all the text takes the file away.
    if (!test.path.empty() && test.from.empty() && test.to.empty()) {
      files.erase(test.path);
    } else if (!test.path.empty()) {
      files[test.path] = test.from.empty() ? test.to : ReplaceAll(files[test.path], test.from, test.to);
    }
    WriteAssets(root, files);
    if (test.failure) {
      EXPECT_THAT([] { CheckRecords(); }, testing::ThrowsMessage<AssetError>(testing::StartsWith(test.failure)));
    } else {
      EXPECT_NO_THROW(CheckRecords());
    }
    // Records are kept for the run, so each case starts one of its own.
    EndRun();
  }
}

TEST(RecordCheck, WhatEditorsLeaveIsNamedInOneLine) {
  TempFolder root;
  auto files = kFiles;
  files["tables/.~lock.Variables.tsv#"] = "lock";
  files["tables/Variables.tsv~"] = files["tables/Variables.tsv"];
  files["sprites/.DS_Store"] = "Bud1";
  WriteAssets(root, files);
  // The sink outlives the test if the check throws, until the run ends.
  const auto lines = std::make_shared<std::vector<std::string>>();
  Log::AddSink([lines](Log::Level, std::string_view line) { lines->emplace_back(line); });
  CheckRecords();
  EXPECT_THAT(*lines, testing::Contains(testing::HasSubstr("sprites/.DS_Store, tables/.~lock.Variables.tsv#, "
                                                           "tables/Variables.tsv~"))
                          .Times(1));
  // The other readers of a folder pass them over too.
  EXPECT_EQ(Assets::List("tables"), std::vector<std::string>{"tables/Variables.tsv"});
  EndRun();
}

// A link that leads round to itself, as a folder that cannot be read (which a test run as root cannot make), stops the
// start with its name rather than the file system's words alone.
TEST(RecordCheck, AFileThatCannotBeReadIsNamed) {
  TempFolder root;
  WriteAssets(root, kFiles);
  std::filesystem::create_symlink("loop.svg", root.Path() / "sprites/loop.svg");
  EXPECT_THAT([] { CheckRecords(); }, testing::ThrowsMessage<AssetError>(
                                          testing::StartsWith("assets/sprites/loop.svg: this file cannot be read: ")));
  EndRun();
}

// Anything else that stands among the files stops the start, saying what it is, rather than being passed over: what
// it stands for would go missing without a word. A link to a file is read as the file.
TEST(RecordCheck, WhatIsNeitherAFileNorAFolderIsNamed) {
  const std::pair<std::function<void(const std::filesystem::path&)>, std::string> strays[] = {
      {[](const auto& at) { std::filesystem::create_symlink("nowhere.svg", at); }, "a link that leads nowhere"},
      {[](const auto& at) { std::filesystem::create_directory_symlink(".", at); }, "a link to a folder"},
      {[](const auto& at) { ASSERT_EQ(mkfifo(at.c_str(), 0600), 0); }, "not a file but a named pipe"},
  };
  for (const auto& [make, said] : strays) {
    SCOPED_TRACE(said);
    TempFolder root;
    WriteAssets(root, kFiles);
    make(root.Path() / "sprites/stray.svg");
    EXPECT_THAT([] { CheckRecords(); },
                testing::ThrowsMessage<AssetError>(testing::StartsWith("assets/sprites/stray.svg: " + said + ";")));
    EndRun();
  }
  TempFolder root;
  WriteAssets(root, kFiles);
  std::filesystem::create_symlink("disc.svg", root.Path() / "sprites/same.svg");
  EXPECT_NO_THROW(CheckRecords());
  EndRun();
}

// Where the shipped records name a file of `folder`, a string that is the name of one: the file, and the keys.
using NamedFiles = std::map<std::string, std::map<std::string, std::set<std::string>>>;

void FindNames(const Data& data, const std::string& pointer, std::string_view folder, const std::string& file,
               NamedFiles& found) {
  if (data.IsObject()) {
    for (const auto& [key, member] : data.Members()) FindNames(member, pointer + "/" + key, folder, file, found);
  } else if (data.IsList()) {
    const auto items = data.Items();
    for (std::size_t i = 0; i < items.size(); ++i)
      FindNames(items[i], fmt::format("{}/{}", pointer, i), folder, file, found);
  } else if (data.IsText()) {
    const auto name = data.As<std::string>();
    if (!name.empty() && Assets::Exists(fmt::format("{}{}.svg", folder, name))) found[name][file].insert(pointer);
  }
}

// Every picture that a shipped record names, art's or an effect's sprite, is taken away in turn from a copy of the
// assets made of links to them, and the file that names it is read again: its reader must refuse it at the key. The
// names come from the records' own text, so that a key whose reader does not look is found too.
// Some readers build what they read, in a world of their own.
class RecordPictures : public test::WorldTest {};

TEST_F(RecordPictures, EachThatGoesMissingIsRefusedWhereARecordNamesIt) {
  const std::filesystem::path shipped = Assets::Root();
  const struct {
    std::string_view folder, filesPrefix, said;
  } kinds[] = {
      {"art/", "", "no such picture"},
      {"sprites/", "effects/", "no such sprite in assets/sprites"},
  };
  TempFolder copy;
  for (const auto& entry : std::filesystem::directory_iterator(shipped)) {
    const std::string top = entry.path().filename().string();
    if (top == "art" || top == "sprites") continue;
    std::filesystem::create_symlink(entry.path(), copy.Path() / top);
  }
  for (const auto& kind : kinds) {
    for (const std::string& path : Assets::List(kind.folder)) {
      std::filesystem::create_directories((copy.Path() / path).parent_path());
      std::filesystem::create_symlink(shipped / path, copy.Path() / path);
    }
  }
  for (const auto& kind : kinds) {
    EndRun();
    NamedFiles found;
    for (const std::string& path : Assets::List("")) {
      if (path.ends_with(".json") && path.starts_with(kind.filesPrefix)) {
        FindNames(Assets::ReadData(path), "", kind.folder, path, found);
      }
    }
    SCOPED_TRACE(kind.folder);
    EXPECT_GT(found.size(), kind.filesPrefix.empty() ? 30u : 5u);
    for (const auto& [name, files] : found) {
      const std::filesystem::path picture = copy.Path() / fmt::format("{}{}.svg", kind.folder, name);
      std::filesystem::rename(picture, copy.Path() / "away.svg");
      for (const auto& [file, pointers] : files) {
        SCOPED_TRACE(fmt::format("{} in {}", name, file));
        EndRun();
        Assets::SetRootForRun(copy.Path());
        try {
          // The units' defaults are read as a part of each unit, whose reader checks those that apply to it.
          for (const std::string& read :
               file == "units/defaults.json" ? Assets::List("units/toys/") : std::vector{file}) {
            CheckRecord(read);
          }
          ADD_FAILURE() << "not refused";
        } catch (const AssetError& error) {
          const std::string_view said = error.what();
          const std::string prefix = "assets/" + file + ": ";
          const auto at = said.substr(std::min(said.size(), prefix.size()));
          EXPECT_TRUE(said.starts_with(prefix) &&
                      std::ranges::any_of(pointers,
                                          [&](const std::string& pointer) {
                                            return at.starts_with(fmt::format("{}: {}", pointer, kind.said));
                                          }))
              << said;
        }
      }
      std::filesystem::rename(copy.Path() / "away.svg", picture);
    }
  }
  EndRun();
}

}  // namespace
}  // namespace game
