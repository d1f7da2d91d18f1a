// The debug menu: out of a player's reach, and in working order for a developer who keeps it.
#include "engine/canvas/text.h"
#include "engine/canvas/text_input.h"
#include "engine/scene/world.h"
#include "game/progression/levels/level_manager.h"
#include "game/screens/debug/ui_debug.h"
#include "game/ui/panels/panel_manager.h"
#include "support/field_test.h"

namespace game {
namespace {

// Replaces the menu's own OnCreate, so that a menu added by a test stays and registers itself as
// the instance that the static calls reach.
class KeptMenu : public UI_Debug {
  void OnCreate() override { instance = this; }
};

class DebugMenuTest : public test::FieldTest {
 protected:
  // Builds a menu under the Debug panel, since a normal boot has none. The sample save is in place
  // before the menu is opened, ready for the Save button. A load starts the game over, so call
  // this again afterwards.
  UI_Debug& Open() {
    SceneObject& object = PanelManager::Panels()[PanelID::Debug]->Owner().AddChild("Menu");
    RectTransform::Of(object);
    auto& menu = object.Add<KeptMenu>();
    menu.testSaveGames = {{"Nine", R"({"CurrentCampaignLevel": 9})"}};
    PanelManager::EnablePanel(PanelID::Debug, true);
    player().RunFrames(2);
    object.SetActive(true);
    Press({"Open"});
    return menu;
  }
  void Press(std::initializer_list<std::string> buttons) {
    for (const auto& button : buttons) Play("wait 0.5\ntap Debug/" + button + "\nwait 0.5");
  }
  static int Level() { return MasterManager::LevelManager().CurrentCampaignLevelIndex(); }
};

TEST_F(DebugMenuTest, APlayerHasNoWayIn) {
  BootToMenu(test::Undisturbed(5));
  EXPECT_FALSE(World::Current().Find<UI_Debug>(Search::IncludeInactive));
  EXPECT_TRUE(PanelManager::Panels()[PanelID::Debug]->Owner().Children().empty());
  // The static calls must work with no menu at all: the line still reaches the log, and rank and
  // ad source fall back to 1 and All.
  UI_Debug::DebugLog("Only {}", "the log");
  EXPECT_TRUE(Logged("Only the log"));
  EXPECT_EQ(UI_Debug::GetCurrentRank(), 1);
  EXPECT_EQ(UI_Debug::GetAdSource(), AdManager::AdSource::All);
}

TEST_F(DebugMenuTest, ItAddsUnitsJumpsToLevelsAndReports) {
  BootToMenu(test::Undisturbed(5));
  UI_Debug& menu = Open();
  // Ranks are held within 1 to 10, so 0 becomes 1 and 12 becomes 10. Text that is no number counts
  // as 1.
  for (const auto& [text, rank] : {std::pair{"0", 1}, {"12", 10}, {"abc", 1}, {"4", 4}}) {
    menu.rankInputField->SetValue(text);
    EXPECT_EQ(UI_Debug::GetCurrentRank(), rank) << text;
  }
  const int first = menu.animalButtonsParents->GetInChildren<UI_DebugAnimalButton>()->animalID;
  const int owned = Army().GetAmountOwned(first);
  Press({"Units", "Unit"});
  EXPECT_GT(Army().GetAmountOwned(first), owned);

  Press({"Close", "Levels"});
  menu.InputFieldOnValueChanged("25");
  Press({"Go"});
  EXPECT_EQ(Level(), 25);
  menu.InputFieldOnValueChanged("4");
  menu.ChangeLevel();
  // A jump must also refill the levels to come, not just move the index.
  EXPECT_FALSE(MasterManager::LevelManager().LevelContainerFuture.empty()) << "the campaign would stall";
  menu.randomLevelBase->SetValue("2");
  // The target is random, so several draws are made. With a base of 2 each must land on 3 to 11,
  // and the range must not drift as the jumps change the current level.
  for (int jump = 0; jump < 8; ++jump) {
    menu.SetGetRandomLevelNearCurrent();
    EXPECT_TRUE(Level() >= 3 && Level() < 12) << Level();
  }
  Press({"Close", "Other"});

  UI_Debug::DebugLog("older");
  UI_Debug::DebugLog("newer");
  // The newest line goes on top, with a blank line after each entry.
  EXPECT_TRUE(menu.log->text.starts_with("newer\n\nolder\n\n"));
  menu.SetLevelId(7);
  EXPECT_EQ(menu.levelIdText->text, "Level 07");
  menu.SetOpenType(1);
  // Type 1 shows the button without its content, while 9 below hides the button altogether.
  EXPECT_TRUE(menu.openButtonParent->ActiveSelf() && !menu.openButtonContent->ActiveSelf());
  menu.SetOpenType(9);
  EXPECT_FALSE(menu.openButtonParent->ActiveSelf());
  menu.ToggleSuperAdMode();
  EXPECT_EQ(menu.SuperAdModeText->text, "Super Ad Mode:True");
  menu.AdSourceOnValueChanged(7);
  AdManager::DebugAdSwitch();
  EXPECT_TRUE(Logged("(Ironsource Int)"));
  menu.PrintAllObjectCounts();
  for (const std::string name : {"UIContainer", "AnimalPool", "ProjectilePool", "FXMaster"}) {
    // The counts are matched by the start of a line, so a name that merely appears within another
    // line does not pass.
    EXPECT_TRUE(std::ranges::any_of(log, [&](const std::string& line) { return line.starts_with(name + ": "); }))
        << name << " has a line of its own";
  }
}

TEST_F(DebugMenuTest, InABattleItSetsTheSpeedAndRefusesAJump) {
  BootToSetUp(test::WithArmy(5, {{.tile = Vec2i{2, 1}}}));
  Play("tap BattlefieldSetUp/Start\nuntil HUD 5");
  UI_Debug& menu = Open();
  menu.timeInputField->SetValue("2.5");
  menu.SetTime();
  // 2.5 has an exact binary form, so comparing for equality is sound here.
  EXPECT_EQ(Time::Scale(), 2.5f);
  menu.ResetTime();
  EXPECT_EQ(Time::Scale(), 1);
  // In a battle the jump must leave the level at 5 and say why on the menu.
  menu.ChangeLevel();
  EXPECT_EQ(Level(), 5);
  EXPECT_EQ(menu.errorMessage->text, "Can't change level while in the battle area.");
}

TEST_F(DebugMenuTest, ItLoadsAndErasesSaves) {
  BootToMenu(test::Undisturbed(5));
  // A Ref and not a plain reference, because it is pointed at a new menu after each load.
  Ref<UI_Debug> menu = Open();
  menu->OutputSaveFile();
  // Kept from level 5, to be loaded again after the sample save has moved the game to level 9.
  const std::string save = menu->saveGameInputField->Value();
  // Broken text is reported in the log and the game carries on: the same menu is used for the next
  // load.
  menu->saveGameInputField->SetValue("{ broken");
  menu->InputSaveFile();
  EXPECT_TRUE(Logged("Failed to load in input save file"));

  Press({"Saves", "Save"});
  Play("until Splash 20");
  EXPECT_EQ(Level(), 9);

  menu = Open();
  menu->saveGameInputField->SetValue(save);
  menu->InputSaveFile();
  Play("wait 1\nuntil Splash 20");
  // Back from 9 to 5, which shows that the text written out is enough to restore the progress.
  EXPECT_EQ(Level(), 5);

  menu = Open();
  menu->SetABTestingGroupsAndSkipFTUE();
  EXPECT_EQ(Level(), 3);
  menu->SetABTestingGroupsAndReset();
  // This reset asks the game to quit, so level 0 is checked after a restart, whereas the skip
  // above took effect at once.
  EXPECT_TRUE(World::Current().QuitRequested());
  Restart();
  EXPECT_EQ(Level(), 0);
}

}  // namespace
}  // namespace game
