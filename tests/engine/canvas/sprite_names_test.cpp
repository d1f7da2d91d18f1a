// A record that names a picture is refused where it names one that has no file, with the nearest that have.
#include <gmock/gmock.h>

#include <fstream>

#include "engine/base/assets.h"
#include "engine/base/run_state.h"
#include "engine/base/temp_folder.h"
#include "engine/canvas/image.h"

namespace engine {
namespace {

TEST(SpriteNames, EachNamedPictureMustHaveItsFileWhereverTheRecordNamesIt) {
  TempFolder root;
  for (const char* path : {"art/icons/coin.svg", "art/icons/gem.svg", "art/perks/Troll.svg", "art/perks/notes.txt"}) {
    std::filesystem::create_directories((root.Path() / path).parent_path());
    std::ofstream(root.Path() / path) << "<svg/>";
  }
  Assets::SetRootForRun(root.Path());
  const std::pair<const char*, const char*> cases[] = {
      {R"("icons/coin")", nullptr},
      {R"(["icons/coin", "perks/Troll"])", nullptr},
      {R"("icons/coni")", R"(test: /icon: no such picture; the nearest known: "icons/coin")"},
      {R"(["icons/gem", "perks/Trol"])", R"(test: /icon/1: no such picture; the nearest known: "perks/Troll")"},
      {R"({"Coins": "icons/coin", "Gems": {"big": "icons/gme"}})",
       R"(test: /icon/Gems/big: no such picture; the nearest known: "icons/gem")"},
      // Only pictures are suggested, by the name a sprite goes by, and a file of another type is none.
      {R"("perks/notes")", R"(test: /icon: no such picture; the nearest known: "perks/Troll")"},
      {R"("")", R"(test: /icon: no such picture; the nearest known: )"},
  };
  for (const auto& [icon, failure] : cases) {
    SCOPED_TRACE(icon);
    const auto check = [&] {
      Image::RequireSprites(Data::Parse(fmt::format(R"({{"icon": {}}})", icon), "test")["icon"]);
    };
    if (failure) {
      EXPECT_THAT(check, testing::ThrowsMessage<AssetError>(testing::StartsWith(failure)));
    } else {
      EXPECT_NO_THROW(check());
    }
  }
  // A folder that is not there has nothing to suggest, and the reference is still what is refused.
  EXPECT_THAT(
      [] {
        Assets::RequireFile(Data::Parse(R"({"at": "x"})", "test")["at"], "x", "nowhere/", ".json", "no such file");
      },
      testing::ThrowsMessage<AssetError>("test: /at: no such file; there are none"));
  EndRun();
}

}  // namespace
}  // namespace engine
