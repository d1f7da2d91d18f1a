// Which moves a figure's controller accepts.
#include "game/battle/figures/figure_clips.h"

#include <gmock/gmock.h>

#include "engine/base/assets.h"
#include "engine/base/data.h"
#include "engine/scene/scene_object.h"
#include "game/battle/figures/animal.h"
#include "game/battle/toys/figure_classes.h"
#include "support/world_test.h"

namespace game {
namespace {

TEST(FigureClips, AnAttackThatRaisesNoHitIsRejectedForFiguresAndBosses) {
  const auto read = [](std::string_view attack) {
    const Data clips = Data::Parse(fmt::format(R"({{"rig": "walker"{}}})", attack), "clips");
    ReadFigureClips(clips);
    ReadBossClips(clips);
  };
  EXPECT_NO_THROW(read(""));
  EXPECT_NO_THROW(read(R"(, "attack": "Jab")"));
  EXPECT_NO_THROW(read(R"(, "attack": {"move": "Jab", "events": [{"at": 0.5, "name": "Attack"}]})"));
  for (const char* attack :
       {R"(, "attack": "Bite")", R"(, "attack": {"move": "Jab", "events": [{"at": 0.5, "name": "Cheer"}]})"}) {
    EXPECT_THROW(read(attack), AssetError) << attack;
  }
}

using FigureClipNames = test::WorldTest;

// A class names what it sets, a species' own perk move in place of its twin's included.
TEST_F(FigureClipNames, ATriggerOrPoseIsOneThatTheFiguresClassSets) {
  struct Case {
    const char* figureClass;
    const char* clips;
    const char* failure;
  };
  const Case cases[] = {
      {"Toy_Barbarian", R"("poses": {"SwordDash": "Charge"})", nullptr},
      {"Toy_Barbarian", R"("poses": {"SwordDahs": "Charge"})",
       R"(clips: /poses/SwordDahs: unknown key; the nearest known: "SwordDash", "Striding", "Active")"},
      {"Toy_Barbarian", R"("triggers": {"SwordDash": "Charge"})", "clips: /triggers/SwordDash: unknown key"},
      {"Toy_WolfRider", R"("triggers": {"Hunt": "Bite"}, "poses": {"Charging": "Crouch"})", nullptr},
      {"Toy_RoboDog", R"("triggers": {"CyberStomp": "Stomp"})", nullptr},
      {"Animal_Elephant", R"("triggers": {"Slam": "Stomp"})", nullptr},
      {"Animal_Elephant", R"("triggers": {"CyberStomp": "Stomp"})", "clips: /triggers/CyberStomp: unknown key"},
      {"Toy_ArmySquad", R"("triggers": {"Celebrate": "Cheer"}, "poses": {"Walking": "Crouch"})", nullptr},
  };
  for (const Case& test : cases) {
    SCOPED_TRACE(fmt::format("{} {}", test.figureClass, test.clips));
    const Data clips = Data::Parse(fmt::format("{{{}}}", test.clips), "clips");
    SceneObject probe(test.figureClass);
    const ClipNames used = FindFigureClass(test.figureClass)(probe).UsedClipNames();
    if (test.failure) {
      EXPECT_THAT([&] { CheckClipNames(clips, used); },
                  testing::ThrowsMessage<AssetError>(testing::StartsWith(test.failure)));
    } else {
      EXPECT_NO_THROW(CheckClipNames(clips, used));
    }
  }
}

}  // namespace
}  // namespace game
