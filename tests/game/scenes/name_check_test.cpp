// Every picture, sprite, sound, sound category and bone that the code or a shipped record names stops the start once
// the assets lack it.
#include "game/scenes/name_check.h"

#include <gmock/gmock.h>

#include "engine/audio/sound_recipe.h"
#include "engine/base/assets.h"
#include "engine/base/data.h"
#include "engine/base/strings.h"
#include "engine/render/sprite_names.h"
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
  for (const auto& sprites :
       {std::span(kEngineSprites.begin(), kEngineSprites.end()), std::span(kCodeSprites.begin(), kCodeSprites.end())}) {
    for (const std::string_view sprite : sprites) {
      EXPECT_TRUE(Uses(used.sprites, sprite, fmt::format("assets/sprites/{}.svg", sprite))) << sprite;
    }
  }
  // Each sound's category, where its file gives it: read here by following the key that the refusal would name.
  for (const auto& [id, recipe] : Sounds()) {
    EXPECT_TRUE(Uses(used.categories, recipe.category, recipe.categoryWhere)) << id;
    const std::string_view where = recipe.categoryWhere, prefix = "assets/";
    const auto colon = where.find(": /");
    ASSERT_TRUE(where.starts_with(prefix) && colon != where.npos) << where;
    Data at = Assets::ReadData(where.substr(prefix.size(), colon - prefix.size()));
    for (const std::string& key : Split(where.substr(colon + 3), '/')) at = at[key];
    EXPECT_EQ(at.As<std::string>(), recipe.category) << where;
  }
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

TEST_F(NameCheck, EachPictureSpriteSoundOrCategoryThatGoesMissingIsRefused) {
  // The code's lists themselves, so that a name that the gathering left out is still found missing.
  const struct {
    std::span<const std::string_view> names;
    std::set<std::string, std::less<>> DefinedNames::*defined;
    std::string_view said;
  } lists[] = {
      {kCodePictures, &DefinedNames::pictures, "assets/art/{}.svg: the code shows this picture"},
      {kEngineSprites, &DefinedNames::sprites, "assets/sprites/{}.svg: the code draws this sprite"},
      {kCodeSprites, &DefinedNames::sprites, "assets/sprites/{}.svg: the code draws this sprite"},
      {kCodeSounds, &DefinedNames::sounds, "assets/sounds: the code plays \"{}\""},
      {kSoundCategories, &DefinedNames::categories, "\"{}\" is no sound category that the game knows"},
  };
  for (const auto& list : lists) {
    for (const std::string_view name : list.names) {
      SCOPED_TRACE(name);
      DefinedNames lacking = defined;
      ASSERT_EQ((lacking.*list.defined).erase(std::string(name)), 1u);
      ExpectRefused(lacking, fmt::format(fmt::runtime(list.said), name));
    }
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
