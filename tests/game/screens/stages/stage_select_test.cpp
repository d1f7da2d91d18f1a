// The carousel of stages as the campaign moves on.
#include <gmock/gmock.h>

#include "game/core/master_manager.h"
#include "game/progression/levels/level_manager.h"
#include "game/screens/stages/stage_select_tile.h"
#include "game/screens/stages/ui_stage_select.h"
#include "game/ui/ui_manager.h"
#include "game/ui/widgets/scroll_snap.h"
#include "support/game_test.h"

namespace game {
namespace {

// Checks that the stage carousel rebuilds itself when the campaign has moved on since it was last
// open. The parameter is the number of levels won between two openings, and the tiles are compared
// with the level manager's past, current and future stages.
class StageSelectTest : public test::GameTest, public testing::WithParamInterface<int> {};

TEST_P(StageSelectTest, ShowsTheLoadedStagesAndRestsOnTheCurrentOneAfterLevelsAreWon) {
  BootToMenu(test::Undisturbed(9));
  // This first opening matters: the levels are then won behind a screen that has already been
  // filled once.
  Play("tap MainMenu/Battle\nuntil StageSelect\nback\nuntil MainMenu");
  LevelManager& levels = MasterManager::LevelManager();
  for (int won = 0; won < GetParam(); ++won) levels.MoveToNextCampaignLevel();
  Play("tap MainMenu/Battle\nuntil StageSelect");

  const UI_StageSelect& screen = *MasterManager::UIManager().stageSelect;
  const auto tiles = screen.tileParent->GetAllInChildren<StageSelectTile>();
  const int behind = static_cast<int>(levels.LevelContainerHistory.size());
  ASSERT_EQ(tiles.size(), behind + 1 + levels.LevelContainerFuture.size());
  for (int i = 0; i < std::ssize(tiles); ++i) {
    // With two stages behind and the current one at index 5, the tiles must read 3, 4, 5 and
    // onwards.
    EXPECT_EQ(tiles[i]->CurrentIndex(), levels.CurrentContainerIndex() - behind + i);
    EXPECT_EQ(tiles[i]->completedContainer->IsRunning(), i < behind);
  }
  EXPECT_EQ(screen.scrollController->ClosestIndex(), behind);
  EXPECT_THAT(playtest::Look().labels,
              Contains(testing::Field(&playtest::View::Label::text, fmt::format("Level {}", 10 + GetParam()))));
  Play("tap StageSelect/Battle\nuntil BattlefieldSetUp 5");
}

INSTANTIATE_TEST_SUITE_P(NoneOneOrTwoStages, StageSelectTest, testing::Values(0, 1, 12));

}  // namespace
}  // namespace game
