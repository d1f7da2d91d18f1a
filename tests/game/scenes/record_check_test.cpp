// The start-up check finds a bad record wherever it lies, over a few files of the test's own.
#include "game/scenes/record_check.h"

#include <gmock/gmock.h>

#include <fstream>
#include <map>

#include "engine/base/assets.h"
#include "engine/base/run_state.h"
#include "engine/base/strings.h"
#include "engine/base/temp_folder.h"
#include "game/prelude.h"

namespace game {
namespace {

// A level list, a scenery model that includes a prop, which no part of a start would read, an effect with its
// sprites, the tuning table and a shader's two stages.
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
};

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
    for (const auto& [path, text] : files) {
      std::filesystem::create_directories((root.Path() / path).parent_path());
      std::ofstream(root.Path() / path) << text;
    }
    Assets::SetRootForRun(root.Path());
    if (test.failure) {
      EXPECT_THAT([] { CheckRecords(); }, testing::ThrowsMessage<AssetError>(testing::StartsWith(test.failure)));
    } else {
      EXPECT_NO_THROW(CheckRecords());
    }
    // Records are kept for the run, so each case starts one of its own.
    EndRun();
  }
}

}  // namespace
}  // namespace game
