// The purchase flow's outcomes.
#include "game/progression/store/purchaser.h"

#include "game/battle/army/army_manager.h"
#include "game/core/master_manager.h"
#include "game/progression/store/store_manager.h"
#include "game/ui/widgets/fullscreen_blocker.h"
#include "platform/purchasing.h"
#include "platform/services.h"
#include "platform/sheets.h"
#include "support/game_test.h"

namespace game {
namespace {

// Drives purchases with Buy, or by raising the platform service's events directly, and checks the
// answers, the screen blocker and what was granted. Buy appends each answer to results, so a
// handler called twice shows up as an extra entry. Tests that kill and restart the game check that
// a grant is saved and not made again.
class PurchaserTest : public test::GameTest {
 protected:
  void Buy(std::string_view code) {
    StoreManager::Instance().Purchaser().PurchaseProduct(
        code, [this](PurchaseResult result, PurchaseTypes) { results.push_back(result); });
  }
  static platform::Purchasing& Service() { return platform::Service<platform::Purchasing>(); }

  std::vector<PurchaseResult> results;
};

TEST_F(PurchaserTest, EveryFailureFreesTheScreenAnswersOnceAndGrantsNothing) {
  Boot(test::Veteran(5, {{"Gems", 7}}));
  const Action outcomes[] = {
      [this] { Play("back"); },
      [] { Service().purchaseFailed.Raise(std::nullopt, "Unknown"); },
      [] {
        Service().purchased.Raise({"t1", std::nullopt});
      },
      [] {
        Service().purchased.Raise({"t2", platform::Product{.id = "iap_unheard_of"}});
      },
  };
  for (const Action& outcome : outcomes) {
    results.clear();
    Buy("iap_gem_01_tiny");
    Play("until Purchase 1");
    EXPECT_TRUE(FullscreenBlocker::Enabled());
    outcome();
    Play("wait 0.5");
    EXPECT_FALSE(FullscreenBlocker::Enabled());
    // Raising an event by hand can leave the sheet open. Its Cancel is then a second, late answer
    // to the same purchase, which must not reach the handler again.
    if (playtest::IsFullyShown("Purchase")) Play("tap Purchase/Cancel\nwait 0.5");
    EXPECT_EQ(results, std::vector{PurchaseResult::Failure});
    Play("expect gems 7");
  }

  // A transaction that nobody asked for is awarded, and no forgotten handler hears of it.
  Service().purchased.Raise({"t3", Service().FindProduct("iap_gem_01_tiny")});
  Play("expect gems 107");
  Buy("iap_unheard_of");
  // The Failure is left from the loop's last round. Transaction t3 added no entry, and the unknown
  // code is answered at once, with no frame run in between.
  EXPECT_EQ(results, (std::vector{PurchaseResult::Failure, PurchaseResult::BadProductID}));
}

TEST_F(PurchaserTest, AStoreThatAnswersAtOnceIsHeardAndLeavesTheScreenFree) {
  struct HastySheets : platform::Sheets {
    void Show(platform::SheetRequest request) override {
      // Answers before Show returns, so the result arrives while PurchaseProduct is still running.
      // A blocker raised after that would have no later answer to lift it.
      if (request.onAnswer) request.onAnswer(answer);
    }
    std::string FullyShown() const override { return {}; }
    void SetBannerShown(bool) override {}
    std::string answer;
  };
  Boot(test::Veteran(5, {{"Gems", 7}}));
  // Replaces the sheets after Boot; the reference lets the loop change the answer between
  // purchases.
  auto& sheets = platform::Provide<platform::Sheets, HastySheets>();
  const std::pair<std::string, PurchaseResult> cases[] = {{"Cancel", PurchaseResult::Failure},
                                                          {"Buy", PurchaseResult::Success}};
  for (const auto& [answer, expected] : cases) {
    results.clear();
    sheets.answer = answer;
    Buy("iap_gem_01_tiny");
    Play("wait 0.5");
    EXPECT_EQ(results, std::vector{expected}) << answer;
    EXPECT_FALSE(FullscreenBlocker::Enabled()) << answer;
  }
  Play("expect gems 107");
}

TEST_F(PurchaserTest, AnUnconfirmedTransactionIsDeliveredOnceAtTheNextStart) {
  // Written before Boot, as a transaction left from an earlier run: its id, a colon and the
  // product. The start pays its 500 gems, and after the kill the total is still 500, not 1000.
  WriteFile("preferences.json", R"({"Purchasing_Unconfirmed": "local-1:iap_gem_02_small", "Gems": 0})");
  Boot();
  Play("expect gems 500");
  KillAndRestart();
  Play("expect gems 500");
}

TEST_F(PurchaserTest, TheStarterPackIsAwardedOnceAndRestoringIsNotOffered) {
  Boot(test::Veteran(5));
  EXPECT_FALSE(StoreManager::Instance().AwardProduct(PurchaseTypes::FPPStarterPack).empty());
  // Saved at the end of the frame.
  Play("wait 0.1");
  KillAndRestart();
  // An empty answer means that nothing was granted: the first award outlived the kill.
  EXPECT_TRUE(StoreManager::Instance().AwardProduct(PurchaseTypes::FPPStarterPack).empty());

  StoreManager::Instance().Purchaser().RestorePurchases(
      [this](PurchaseResult result, PurchaseTypes) { results.push_back(result); });
  EXPECT_EQ(results, std::vector{PurchaseResult::Failure});
}

TEST_F(PurchaserTest, ANegativeRemoteAmountGrantsTheDesignedOne) {
  WriteFile("remote.json", R"({"PremiumCoins": -2, "PremiumGems": -750, "PremiumCommonCards": -3,
                               "PremiumSuperCards": -1, "GemPackAmountsGiven": "-100,-5"})");
  Boot(test::Veteran(5, {{"Coins", 0}, {"Gems", 0}}));
  // Toys are counted as a difference from this. The 850 gems below are the premium pack's designed
  // 750 plus the tiny pack's 100.
  const int units = MasterManager::ArmyManager().ArmySize();
  StoreManager::Instance().AwardProduct(PurchaseTypes::PremiumPack_1);
  StoreManager::Instance().AwardProduct(PurchaseTypes::TinyGemPack);
  Play("expect coins 20000\nexpect gems 850");
  EXPECT_EQ(MasterManager::ArmyManager().ArmySize() - units, 3 * 3 + 2 * 5);
}

// Handing out two billion toys, one save each, would hold the game for good.
TEST_F(PurchaserTest, AnAbsurdRemoteCountOfCardsOrToysGrantsTheDesignedOne) {
  WriteFile("remote.json", R"({"PremiumCommonCards": 2000000000, "PremiumSuperCards": 101,
                               "ChestCommonCards": "2000000000,2000000000,2000000000,2000000000,2000000000"})");
  Boot(test::Veteran(5));
  ArmyManager& army = MasterManager::ArmyManager();
  int units = army.ArmySize();
  StoreManager::Instance().AwardProduct(PurchaseTypes::PremiumPack_1);
  // Both counts are refused, the two billion and the mere 101, so the pack hands out its designed
  // 9 + 10 = 19 toys.
  EXPECT_EQ(army.ArmySize() - units, 3 * 3 + 2 * 5);
  EXPECT_TRUE(Logged("too large"));

  // Counted again, so that the bound below covers the chest's toys alone.
  units = army.ArmySize();
  StoreManager::Instance().AwardProduct(PurchaseTypes::PuppyChest);
  EXPECT_LT(army.ArmySize() - units, 100);
}

}  // namespace
}  // namespace game
