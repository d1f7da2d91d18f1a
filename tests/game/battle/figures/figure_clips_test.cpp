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

// Play holds each class's list to what the class sets (see the perk trials); a unit file may give moves to those only.
TEST_F(FigureClipNames, AMoveUnderANameThatTheClassNeverSetsIsRefused) {
  struct Case {
    const char* figureClass;
    const char* clips;
    const char* failure;  // none for a name from the class's own list
  };
  const Case cases[] = {
      {"Toy_Barbarian", nullptr, nullptr},
      {"Toy_WolfRider", nullptr, nullptr},
      {"Toy_Barbarian", R"("poses": {"SwordDahs": "Charge"})",
       R"(clips: /poses/SwordDahs: unknown key; the nearest known: "SwordDash", "Striding", "Active")"},
      // A pose is no trigger, and a species sets its own move in place of its twin's.
      {"Toy_Barbarian", R"("triggers": {"SwordDash": "Charge"})", "clips: /triggers/SwordDash: unknown key"},
      {"Animal_Elephant", R"("triggers": {"CyberStomp": "Stomp"})", "clips: /triggers/CyberStomp: unknown key"},
  };
  for (const Case& test : cases) {
    SCOPED_TRACE(test.figureClass);
    SceneObject probe(test.figureClass);
    const ClipNames used = FindFigureClass(test.figureClass)(probe).UsedClipNames();
    const std::string clips = test.clips ? test.clips
                                         : fmt::format(R"("triggers": {{"{}": "Jab"}}, "poses": {{"{}": "Crouch"}})",
                                                       used.triggers.back(), used.poses.back());
    const Data data = Data::Parse(fmt::format("{{{}}}", clips), "clips");
    if (test.failure) {
      EXPECT_THAT([&] { CheckClipNames(data, used); },
                  testing::ThrowsMessage<AssetError>(testing::StartsWith(test.failure)));
    } else {
      EXPECT_NO_THROW(CheckClipNames(data, used));
    }
  }
}

// So that the lists are proven by play: a figure that sets a name its class leaves out is a fault.
TEST_F(FigureClipNames, AFigureThatSetsANameItsClassDoesNotListIsAFault) {
  struct Cheerleader : Animal {
    using Animal::SetBool;
    using Animal::SetTrigger;
  };
  SceneObject probe("Squad");
  auto& figure = probe.Add<Cheerleader>();
  figure.SetTrigger("Celebrate");
  figure.SetBool("Walking", true);
  EXPECT_FALSE(Logged("UsedClipNames"));
  figure.SetBool("Celebrate", true);
  EXPECT_TRUE(Logged(R"(Cheerleader sets the pose "Celebrate", which its UsedClipNames leaves out (in Squad))"));
  expectedFaults = 1;
}

}  // namespace
}  // namespace game
