// The battle's counters, and the pause over it.
#include "game/screens/hud/ui_hud.h"

#include "engine/canvas/text.h"
#include "game/battle/figures/animal.h"
#include "game/ui/panels/panel_manager.h"
#include "support/field_test.h"

namespace test {
namespace {

using namespace game;

// Fights battles with a saved army and compares the HUD's counters with the battle's own numbers,
// then checks how the pause stops time and when it lets the player give up. Fight taps Start on
// the set-up screen, so BootToSetUp or OpenSetUp has to come before it.
const std::vector<Owned> kStrong{{Animals::Boar, 10, {{1, 0}}}, {Animals::Boar, 10, {{3, 0}}}};

class HudTest : public FieldTest {
 protected:
  static UI_HUD& Hud() { return *PanelManager::FindScreen<UI_HUD>(PanelID::HUD); }
  void Fight() { Play("tap BattlefieldSetUp/Start\nuntil HUD 2"); }
};

TEST_F(HudTest, TheCountsAfterABossAreThoseOfTheNewBattle) {
  BootToSetUp(WithArmy(8, kStrong));
  Fight();
  Play("until EOR_Win 120");
  ASSERT_EQ(Hud().enemyCount->text, "0");
  Play("tap EOR_Win/Menu\nuntil MainMenu 5");

  OpenSetUp();
  Fight();
  // Each enemy takes its full health as damage, which ends the boss battle without playing it out.
  for (const auto& enemy : Battle().Side(false)) enemy->Damage(enemy->maxHealth, nullptr, AnimalTypes::Meelee);
  Play("until EOR_WinBoss 5\ntap EOR_WinBoss/Menu\nuntil MainMenu 5");

  OpenSetUp();
  Fight();
  // From index 8, two wins lead to index 10, labelled Level 11.
  Play("expect labels Level 11");
  EXPECT_EQ(Hud().playerCount->text, std::to_string(Battle().PlayerArmySize()));
  EXPECT_EQ(Hud().enemyCount->text, std::to_string(Battle().EnemyArmySize()));
  // Rules out a 0 left from the last battle matching an empty side.
  EXPECT_GT(Battle().EnemyArmySize(), 0);
}

TEST_F(HudTest, ThePauseStopsTimeAndOffersGivingUpOnlyAfterTheLessons) {
  for (const auto& [levelIndex, canGiveUp] : {std::pair(2, false), {3, true}}) {
    SCOPED_TRACE(levelIndex);
    BootToSetUp(WithArmy(levelIndex, kStrong));
    Fight();
    Play("back\nuntil Pause 2");
    EXPECT_EQ(Time::Scale(), 0);
    EXPECT_EQ(Offers("Pause/GiveUp"), canGiveUp);
    // A second back closes the pause and the same battle goes on.
    Play("back\nuntil HUD 2\nexpect fighting true");
    EXPECT_EQ(Time::Scale(), 1);
  }
}

}  // namespace
}  // namespace test
