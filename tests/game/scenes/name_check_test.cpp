// Every picture, sound and bone that the code or a shipped record names stops the start once the assets lack it.
#include "game/scenes/name_check.h"

#include <gmock/gmock.h>

#include "engine/base/assets.h"
#include "engine/base/data.h"
#include "game/art/sound_names.h"
#include "game/ui/kit/picture_names.h"
#include "support/game_test.h"

namespace game {
namespace {

using testing::AllOf;
using testing::HasSubstr;
using testing::ThrowsMessage;

class NameCheck : public test::GameTest {
 protected:
  // The start has read every record, so the names are gathered from what the game itself parsed.
  NameCheck() {
    Launch();
    used = NamesInUse();
    defined = NamesDefined(used);
  }

  // The start with `defined` in place of the shipped assets' names.
  void ExpectRefused(const DefinedNames& lacking, const std::string& said) const {
    EXPECT_THAT([&] { CheckNames(used, lacking); },
                ThrowsMessage<AssetError>(AllOf(HasSubstr(said), HasSubstr("the nearest known: "))));
  }

  UsedNames used;
  DefinedNames defined;
};

bool Uses(const std::vector<NameUse>& uses, std::string_view name, std::string_view where) {
  return std::ranges::any_of(uses, [&](const NameUse& use) { return use.name == name && use.where == where; });
}

TEST_F(NameCheck, TheShippedAssetsPassAndEachNameFromThemIsUsed) {
  EXPECT_NO_THROW(CheckNames(used, defined));
  for (const std::string_view picture : kCodePictures) {
    EXPECT_TRUE(Uses(used.pictures, picture, fmt::format("assets/art/{}.svg", picture))) << picture;
  }
  for (const std::string_view sound : kCodeSounds) EXPECT_TRUE(Uses(used.sounds, sound, "assets/sounds")) << sound;
  // Read here from the files, apart from the records that the game made of them.
  for (const std::string& path : Assets::List("units/toys")) {
    const Data unit = Assets::ReadData(path);
    if (unit.Has("animalSound")) {
      EXPECT_TRUE(
          Uses(used.sounds, unit.Get<std::string>("animalSound"), fmt::format("assets/{}: /animalSound", path)));
    }
  }
  for (const auto& [area, entry] : Assets::ReadData("environments/areas.json")["areas"].Members()) {
    EXPECT_TRUE(Uses(used.sounds, entry.Get<std::string>("ambienceName"),
                     fmt::format("assets/environments/areas.json: /areas/{}/ambienceName", area)));
  }
  for (const auto& [type, projectile] : Assets::ReadData("units/projectiles.json")["projectiles"].Members()) {
    EXPECT_TRUE(Uses(used.sounds, projectile.Get<std::string>("impactSound"),
                     fmt::format("assets/units/projectiles.json: /projectiles/{}/impactSound", type)));
  }
  // Every clip file that some model plays has its tracks checked, against the rigs of all the models that play it.
  const auto track = [&](std::string_view where) {
    return std::ranges::find_if(used.tracks, [&](const TrackUse& use) { return use.where == where; });
  };
  ASSERT_NE(track("assets/clips/moves/Bite.json: /tracks/jaw.pitch"), used.tracks.end());
  EXPECT_TRUE(track("assets/clips/moves/Bite.json: /tracks/jaw.pitch")->rigs.contains("quadruped"));
  ASSERT_NE(track("assets/clips/flyer.json: /layers/0/states/Attack/tracks/tail.pitch"), used.tracks.end());
  EXPECT_EQ(track("assets/clips/flyer.json: /layers/0/states/Attack/tracks/tail.pitch")->rigs,
            (std::set<std::string, std::less<>>{"flyer"}));
  EXPECT_NE(track("assets/environments/idle_chest.json: /layers/0/states/Idle Full/tracks/lid.pitch"),
            used.tracks.end());
}

TEST_F(NameCheck, EachPictureOrSoundThatGoesMissingIsRefused) {
  for (const NameUse& use : used.pictures) {
    SCOPED_TRACE(use.name);
    DefinedNames lacking = defined;
    lacking.pictures.erase(use.name);
    ExpectRefused(lacking, fmt::format("assets/art/{}.svg: ", use.name));
  }
  for (const NameUse& use : used.sounds) {
    SCOPED_TRACE(use.name);
    DefinedNames lacking = defined;
    lacking.sounds.erase(use.name);
    ExpectRefused(lacking, fmt::format("\"{}\"", use.name));
  }
}

// A bone need only be in one of the rigs that play the clip, so it goes missing when none of them has it.
TEST_F(NameCheck, EachBoneThatNoRigOfItsClipHasIsRefused) {
  for (const TrackUse& track : used.tracks) {
    SCOPED_TRACE(track.where);
    DefinedNames lacking = defined;
    for (const std::string& rig : track.rigs) std::erase(lacking.rigBones[rig], track.bone);
    ExpectRefused(lacking, fmt::format("no bone \"{}\" in the rigs that play this clip", track.bone));
  }
  // Taken from one rig of the clip's, it is still found in another.
  const auto inTwo = std::ranges::find_if(used.tracks, [&](const TrackUse& track) {
    return std::ranges::count_if(track.rigs, [&](const std::string& rig) {
             return std::ranges::count(defined.rigBones.at(rig), track.bone) > 0;
           }) > 1;
  });
  ASSERT_NE(inTwo, used.tracks.end());
  DefinedNames lacking = defined;
  for (const std::string& rig : inTwo->rigs) {
    if (std::erase(lacking.rigBones.at(rig), inTwo->bone) > 0) break;
  }
  EXPECT_NO_THROW(CheckNames(UsedNames{.tracks = {*inTwo}}, lacking)) << inTwo->where;
}

}  // namespace
}  // namespace game
