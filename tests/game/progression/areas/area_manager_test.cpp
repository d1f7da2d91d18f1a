// Areas, their transition and the menu diorama, in the running game.
#include "game/progression/areas/area_manager.h"

#include "engine/animation/animator.h"
#include "engine/audio/audio.h"
#include "engine/render/camera.h"
#include "engine/render/drawable.h"
#include "game/battle/army/army_manager.h"
#include "game/battle/catalogue/animal_enums.h"
#include "game/battle/figures/animal_prefab_container.h"
#include "game/core/master_manager.h"
#include "game/progression/areas/environment_area_controller.h"
#include "game/progression/areas/menu_diorama.h"
#include "game/progression/areas/menu_toy_container.h"
#include "game/progression/challenges/challenges_container.h"
#include "game/ui/panels/panel_manager.h"
#include "support/game_test.h"

namespace game {
namespace {

// Boots into the menu in the constructor, so every test starts with a menu and a fight area
// loaded. The tests then call the area manager directly to load areas by name or switch between
// menu and battle, and look at the loaded controllers, the fallback, the camera blur and the
// diorama. The helpers look up the manager and the active diorama at each call, so they hold no
// reference that a newly loaded menu could outdate.
class AreasTest : public test::GameTest {
 protected:
  AreasTest() { BootToMenu(test::Veteran(4)); }

  static AreaManager& Manager() { return MasterManager::AreaManager(); }
  static MenuDiorama& Diorama() { return *MenuDiorama::activeInstance; }
};

TEST_F(AreasTest, EveryListedEnvironmentBuildsInItsArea) {
  for (const auto* list : {&Manager().FTUEEnvironmentsSO, &Manager().RepeatableEnvironmentsSO}) {
    for (const LevelPrefabInfo& info : *list) {
      Manager().LoadFightArea(info.levelName, false);
      Manager().LoadMenuArea(info.menuName);
      EXPECT_EQ(Manager().LoadedFightArea->area, info.area);
      // The fallback is a valid object too, so a check for null alone would let a missing menu
      // environment pass.
      EXPECT_NE(Manager().LoadedMenuArea, Manager().MenuFallbackEnvironment);
      EXPECT_TRUE(Manager().LoadedMenuArea->Owner().Get<MenuDiorama>());
    }
  }
}

// The loaded fight area is known by its name alone, so a challenge named like a stage would be fought on the stage.
TEST_F(AreasTest, EveryChallengeHasItsEnvironmentWhicheverStageCameBefore) {
  for (const ChallengeInfo& challenge : MasterManager::ChallengesContainer().challengeInfos) {
    for (const std::string& path : challenge.levelPaths) {
      for (const auto* list : {&Manager().FTUEEnvironmentsSO, &Manager().RepeatableEnvironmentsSO}) {
        for (const LevelPrefabInfo& stage : *list) {
          SCOPED_TRACE(fmt::format("{} after {}", path, stage.levelName));
          Manager().LoadFightArea(stage.levelName, false);
          // Kept only to compare addresses after the switch; it is not dereferenced, as the
          // controller may be gone by then.
          const auto* campaign = Manager().LoadedFightArea.Get();
          Manager().SwitchToChallengeArea(nullptr, path);
          // Comes before the comparison, because a null controller would also differ from the
          // campaign's.
          ASSERT_TRUE(Manager().LoadedFightArea);
          EXPECT_NE(Manager().LoadedFightArea.Get(), campaign);
          EXPECT_FALSE(Manager().FallbackEnvironment->ActiveSelf());
        }
      }
    }
  }
}

TEST_F(AreasTest, StagesTakeTheFirstEnvironmentsAndThenCycle) {
  // Short lists make the cycle visible. Stages 0 and 1 use the first list; stage 4 is 4 - 2 = 2
  // places into the second, and 2 modulo 2 leads back to Beach.
  Manager().FTUEEnvironmentsSO = {{.area = Areas::Bedroom}, {.area = Areas::Garden}};
  Manager().RepeatableEnvironmentsSO = {{.area = Areas::Beach}, {.area = Areas::Swamp}};
  const Areas expected[] = {Areas::Bedroom, Areas::Garden, Areas::Beach, Areas::Swamp, Areas::Beach};
  for (int stage = 0; const Areas area : expected) {
    // Addresses are compared, so the result must be the manager's own entry for the area and not
    // an equal copy.
    EXPECT_EQ(&Manager().GetLevelEnvironment(stage++), &Manager().environmentAreaContainers[area]);
  }
}

TEST_F(AreasTest, AMissingEnvironmentShowsTheFallbackUntilOneLoads) {
  Manager().LoadFightArea("Attic", false);
  EXPECT_TRUE(Logged("There was a problem finding a Environment Area Controller for level at path Attic"));
  EXPECT_FALSE(Manager().LoadedFightArea);
  EXPECT_TRUE(Manager().FallbackEnvironment->ActiveSelf());

  Manager().LoadFightArea("Bedroom", false);
  const auto loaded = Manager().LoadedFightArea;
  // Loading the name that is already loaded must keep the same controller instead of building
  // another.
  Manager().LoadFightArea("Bedroom", false);
  EXPECT_EQ(Manager().LoadedFightArea, loaded);
  EXPECT_FALSE(Manager().FallbackEnvironment->ActiveSelf());

  Manager().UpdateGroundTextureOffset(6, 3);
  EXPECT_EQ(loaded->groundRenderer->material.textureOffset, Vec2(0, 0.083333f));
}

TEST_F(AreasTest, AnotherAreaOpensItsPanelBehindABlur) {
  // Changes only the field, so the fight area now belongs to another area than the menu without
  // anything being loaded; that difference is what starts the transition.
  Manager().LoadedFightArea->area = Areas::Garden;
  Manager().SetupArea(nullptr, PanelID::Settings, false, true);
  // Stops the transition midway: the blur is almost full and the Garden diorama is already built
  // behind it, but the panel is not open yet. The time depends on the length of the transition and
  // has to follow it.
  Play("wait 0.45");
  EXPECT_GT(Manager().GetCamera(MenuAreas::Menu)->blur, 0.9f);
  EXPECT_TRUE(Manager().environmentAreaContainers[Areas::Garden].diorama);
  EXPECT_FALSE(PanelManager::IsPanelEnabled(PanelID::Settings));
  // The panel may open while the blur is still fading, so another half second passes before it
  // must be exactly 0.
  Play("until Settings 3\nwait 0.5");
  EXPECT_EQ(Manager().GetCamera(MenuAreas::Menu)->blur, 0);
}

TEST_F(AreasTest, AnyReturnFromAChallengeRestoresTheMenuAndItsAmbience) {
  Manager().SwitchToChallengeArea(nullptr, "Attic");
  Manager().SwitchArea(MenuAreas::Menu, MenuAreas::GameArea);
  std::vector<std::string> played;
  // Subscribed after the battle area was entered, so only sounds of the return are recorded. The
  // handler holds a reference to the local list and is removed before that goes out of scope.
  Audio::OnPlay().Subscribe(&Manager(), [&played](std::string_view id) { played.emplace_back(id); });
  Manager().SwitchArea(MenuAreas::GameArea, MenuAreas::Menu);
  Audio::OnPlay().UnsubscribeAll(&Manager());
  EXPECT_TRUE(Manager().LoadedMenuArea->Owner().ActiveInHierarchy());
  // Exactly one: none would leave the menu silent, and two would mean that the ambience was
  // started twice.
  EXPECT_EQ(std::ranges::count(played, "Ambience_Bedroom"), 1);
}

TEST_F(AreasTest, TheStandsShowTheStrongestToysAfterEveryBattle) {
  Manager().SwitchArea(MenuAreas::Menu, MenuAreas::GameArea);
  // Six toys for five stands: the 2 is left out, and both 7s are shown. They are added during the
  // battle, so the stands can only be right if the return to the menu refreshes them.
  for (const int rank : {3, 9, 2, 7, 7, 4}) {
    MasterManager::ArmyManager().AddToArmy(static_cast<int>(Animals::Boar), rank);
  }
  Manager().SwitchArea(MenuAreas::GameArea, MenuAreas::Menu);
  Play("wait 1");

  std::vector<int> ranks;
  for (const auto& stand : Diorama().menuToyContainers) {
    ranks.push_back(stand->animalPrefab->Rank());
    EXPECT_TRUE(stand->animalPrefab->Owner().ActiveInHierarchy());
  }
  EXPECT_EQ(ranks, (std::vector{9, 7, 7, 4, 3}));
}

TEST_F(AreasTest, TheChestTakesCoinsUntilItIsFull) {
  Diorama().ShowCoinFX({});
  Play("wait 0.7");
  EXPECT_EQ(Diorama().chestAnimator->CurrentState(), "Collect");

  // No more coins are shown here; the advance of the clock alone takes the chest to its full
  // state, and the wait gives the animator time to get there.
  Play("clock 400000\nwait 3");
  EXPECT_EQ(Diorama().chestAnimator->CurrentState(), "Idle Full");
}

}  // namespace
}  // namespace game
