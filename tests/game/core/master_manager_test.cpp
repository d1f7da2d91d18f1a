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

// A part of the start that fails as one of its managers might: as it is made, as it starts, or in a routine.
class FailingStep : public Component {
 public:
  enum class Step { Create, Start, Routine };
  explicit FailingStep(Step step) : step_(step) {}

  void OnCreate() override { Fail(Step::Create); }
  void Start() override {
    Fail(Step::Start);
    StartRoutine(Later());
  }

 private:
  void Fail(Step step) const {
    if (step == step_) throw std::runtime_error(fmt::format("planted in step {}", static_cast<int>(step)));
  }
  Routine Later() {
    co_await WaitSeconds(1);
    Fail(Step::Routine);
  }

  Step step_;
};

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

// Caught and logged, such a fault would leave the title up for good, or let in a main scene without what the step
// makes.
TEST_F(MasterManagerTest, AStepOfTheStartThatFailsStopsTheGameNamingIt) {
  WriteFile("preferences.json", R"({"ConsentGiven": 1})");
  for (const auto step : {FailingStep::Step::Create, FailingStep::Step::Start, FailingStep::Step::Routine}) {
    const std::string planted = fmt::format("planted in step {}", static_cast<int>(step));
    SCOPED_TRACE(planted);
    Launch();
    ASSERT_EQ(World::Current().SceneName(), "Loading");
    CreateObject("Planted").Add<FailingStep>(step);
    EXPECT_THAT([&] { Play("until Splash 30"); },
                testing::ThrowsMessage<FatalError>(
                    testing::AllOf(testing::StartsWith("The game could not start: "), testing::HasSubstr(planted))));
    ++expectedFaults;
  }

  // A fault that play survived is no fault of the start that a restart makes.
  Boot();
  CreateObject("Planted").Add<FailingStep>(FailingStep::Step::Start);
  Play("wait 2");
  ++expectedFaults;
  MasterManager::Instance()->RestartGame();
  Play("wait 1\nexpect scene Loading\nuntil Splash 10");
}

// A switch that holds neither 1 nor 0, which is all the game writes, is damage and stays on, as one never saved does.
TEST_F(MasterManagerTest, SwitchesMuteTheirOwnCategoriesAndMusicComesBackAfterARestart) {
  Boot({{"SoundEnabled", 0}, {"MusicEnabled", 0}, {"HapticsEnabled", 2}});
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
