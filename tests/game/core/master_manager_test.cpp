// Starting, saving, quitting and restarting the whole game.
#include "game/core/master_manager.h"

#include "engine/canvas/canvas.h"
#include "game/battle/army/army_manager.h"
#include "game/core/global.h"
#include "game/core/save/extended_player_prefs.h"
#include "game/core/startup/main_scene_loader.h"
#include "game/online/notifications/local_notification_manager.h"
#include "game/progression/levels/level_manager.h"
#include "game/progression/wallet/inventory_manager.h"
#include "support/game_test.h"

namespace game {
namespace {

using MasterManagerTest = test::GameTest;

int Coins() { return MasterManager::InventoryManager().GetAmountOfCurrency(Currency::Coins); }

TEST_F(MasterManagerTest, ConsentHoldsTheLoadingSceneAndAFreshProfileHasEverythingOn) {
  Launch();
  Play("wait 30\nexpect scene Loading\ntap Consent/Refuse\nuntil Splash 5");
  EXPECT_TRUE(MasterManager::CanPlayAudio() && MasterManager::CanPlayMusic() && MasterManager::CanPlayHaptics());
  EXPECT_TRUE(Logged("Got the goods"));
}

TEST_F(MasterManagerTest, TheTitleWaitsAndHidesBehindAFadeBeforeTheMainSceneComesIn) {
  WriteFile("preferences.json", R"({"ConsentGiven": 1})");
  Launch();
  const Ref loader = Global::FindObjectOfType<MainSceneLoader>();
  // Between frames: the Title in the clear, fading In, Covered, fading Out, the End of the fade.
  std::string phases;
  int titleFrames = 0;
  for (int frame = 0; World::Current().SceneName() == "Loading" && frame < 600; ++frame) {
    const float fade = loader->fadeCanvasGroup->alpha, title = loader->splashCanvasGroup->alpha;
    const char phase = fade == 0 ? (title == 1 ? 'T' : 'E') : fade == 1 ? 'C' : title == 1 ? 'I' : 'O';
    titleFrames += phase == 'T';
    if (!phases.ends_with(phase)) phases += phase;
    player().RunFrames();
  }
  EXPECT_EQ(phases, "TICOE");
  EXPECT_GE(titleFrames, 3 * 60 - 2);
  // It goes once it has seen the load through, so that a restart's loader is the only one.
  player().RunFrames(2);
  EXPECT_FALSE(loader);
}

TEST_F(MasterManagerTest, SwitchesMuteTheirOwnCategoriesAndMusicComesBackAfterARestart) {
  Boot({{"SoundEnabled", 2}, {"MusicEnabled", 0}, {"HapticsEnabled", "junk"}});
  Play("wait 1");
  EXPECT_TRUE(MasterManager::CanPlayHaptics());
  EXPECT_EQ(Audio::EffectiveGain("Perks"), 0);
  EXPECT_EQ(Audio::EffectiveGain("MUSIC"), 0);

  MasterManager::Instance()->RestartGame();
  Play("wait 1\nexpect scene Loading\nuntil Splash 10");
  EXPECT_EQ(Global::FindObjectsOfType<LocalNotificationManager>().size(), 1u);
  MasterManager::ToggleMusic();
  EXPECT_GT(Audio::EffectiveGain("MUSIC"), 0);
  EXPECT_EQ(Audio::EffectiveGain("UI"), 0);
}

TEST_F(MasterManagerTest, LosingFocusSavesAndQuittingBanksTheRoundFirst) {
  Boot({{"Coins", 10}});
  MasterManager::InventoryManager().AddToCurrencies(5, Currency::Coins);
  KillAndRestart();
  EXPECT_EQ(Coins(), 10);

  MasterManager::InventoryManager().AddToCurrencies(5, Currency::Coins);
  Play("minimise");
  KillAndRestart();
  EXPECT_EQ(Coins(), 15);

  MasterManager::InventoryManager().AddToRewardsThisRound(100, Currency::Coins, false);
  Restart();
  EXPECT_EQ(Coins(), 115);
}

TEST_F(MasterManagerTest, AnImportedSaveSurvivesTheRestart) {
  Boot({{"Coins", 10}});
  ASSERT_TRUE(ExtendedPlayerPrefs::DeserialisePlayerPrefs(R"({"Coins": 777})"));
  MasterManager::Instance()->RestartGame();
  Play("wait 1\nuntil Splash 10\nexpect coins 777");
}

TEST_F(MasterManagerTest, SkippingTheTutorialPlaysItsLevelsOut) {
  Boot();
  const int startingArmy = MasterManager::ArmyManager().ArmySize();
  Global::SkipAllFTUE();
  // Saved at the end of the frame.
  Play("wait 0.1");
  KillAndRestart();
  EXPECT_EQ(MasterManager::LevelManager().CurrentCampaignLevelIndex(), 3);
  EXPECT_GT(MasterManager::ArmyManager().ArmySize(), startingArmy);
}

}  // namespace
}  // namespace game
