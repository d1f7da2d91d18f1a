// Each change a player would hate to lose reaches the disk by itself, and a save that fails is told.
#include <filesystem>
#include <functional>

#include <fmt/ranges.h>

#include <nlohmann/json.hpp>

#include "engine/base/files.h"

#include "game/core/save/extended_player_prefs.h"
#include "game/core/save/save_manager.h"
#include "game/progression/rewards/rewards_manager.h"
#include "game/progression/wallet/inventory_manager.h"
#include "game/scenes/launch.h"
#include "game/screens/menu/ui_main_menu_screen.h"
#include "game/ui/localisation/loc_manager.h"
#include "game/ui/popups/popup_manager.h"
#include "game/ui/ui_manager.h"
#include "platform/preferences.h"
#include "platform/services.h"
#include "support/field_test.h"

namespace test {
namespace {

using namespace game;
using enum Animals;

// What the screens show of a player's progress.
struct Progress {
  int coins, gems, level, units, epicChests, idleCoins;
  std::vector<std::string> formation;
  bool operator==(const Progress&) const = default;
  friend void PrintTo(const Progress& p, std::ostream* out) {
    *out << fmt::format("coins {} gems {} level {} units {} epic chests {} idle coins {} formation {}", p.coins, p.gems,
                        p.level, p.units, p.epicChests, p.idleCoins, fmt::join(p.formation, " "));
  }
};

class SavePointsTest : public FieldTest {
 protected:
  static Progress Now() {
    const playtest::View view = playtest::Look();
    const RewardsManager& rewards = MasterManager::RewardsManager();
    // A round's rewards are the player's from the win on: a quit banks them.
    const InventoryManager& wallet = MasterManager::InventoryManager();
    return {view.coins + wallet.GetRewardsThisRound(Currency::Coins),
            view.gems + wallet.GetRewardsThisRound(Currency::Gems),
            view.level,
            Army().ArmySize(),
            rewards.NumberOfEpicChests(),
            rewards.CurrentIdleCoinCoffiers(),
            Formation()};
  }
  // Waits for the save that the game has handed over.
  static bool Settle() { return platform::Service<platform::Preferences>().Settle(); }
  std::filesystem::path File(const char* name) const { return profile.Path() / name; }
};

struct Moment {
  const char* name;
  std::function<void()> start, act;
};

// Neither a quit nor a loss of focus comes between the change and the kill.
TEST_F(SavePointsTest, WhatTheScreenShowedSurvivesAKillAfterEachChangeWorthKeeping) {
  const Owned strong{Boar, 8, {{1, 0}}}, weak{Boar, 1, {{0, 0}}}, twin{Boar, 1, {{1, 0}}};
  const std::vector<Moment> moments{
      {"a won round, back on the menu",
       [&] {
         BootToSetUp(WithArmy(4, {strong, {Boar, 8, {{3, 0}}}}));
       },
       [&] { Play("tap BattlefieldSetUp/Start\nuntil EOR_Win 90\ntap EOR_Win/Menu\nuntil MainMenu 5\nwait 1"); }},
      {"a won round, its panel still up",
       [&] {
         BootToSetUp(WithArmy(4, {strong, {Boar, 8, {{3, 0}}}}));
       },
       [&] { Play("tap BattlefieldSetUp/Start\nuntil EOR_Win 90\nwait 1"); }},
      {"gems spent on coins",
       [&] {
         BootToMenu(WithArmy(8, {strong}, {{"Gems", 500}}));
       },
       [&] {
         InventoryManager& wallet = MasterManager::InventoryManager();
         ASSERT_TRUE(wallet.RemoveFromCurrencies(250, Currency::Gems));
         wallet.AddToCurrencies(14000, Currency::Coins);
         Play("wait 0.1");
       }},
      {"a card bought",
       [&] {
         BootToSetUp(WithArmy(4, {strong}, {{"Coins", 5000}}));
       },
       [&] { Play("tap BattlefieldSetUp/BuyCard\nuntil NewCard 2\nwait 1"); }},
      {"a merge",
       [&] {
         BootToSetUp(WithArmy(4, {weak, twin}));
       },
       [&] {
         Play(
             "tap BattlefieldSetUp/Barracks\nwait 0.5\ntap BattlefieldSetUp/MergeAll\nuntil MergeAll 2\n"
             "tap MergeAll/Yes\nwait 1");
       }},
      {"a toy moved on the field", [&] { BootToSetUp(WithArmy(4, {weak})); },
       [&] {
         player().Drag(Tile(0, 0), Tile(3, 0));
         Play("wait 0.5");
       }},
      {"a unit sold",
       [&] {
         BootToSetUp(WithArmy(4, {weak, {Boar, 2, {{2, 0}}}}));
       },
       [&] {
         Play("tap BattlefieldSetUp/Barracks\nwait 0.6");
         DragToSellZone(Tile(2, 0));
         Play("until SellConfirmation 2\ntap SellConfirmation/Yes\nwait 0.5");
       }},
      {"a chest opened",
       [&] {
         BootToMenu(WithArmy(8, {strong}, {{"EpicChests", 2}, {"EpicChestEndTime", "2030-01-01 00:00:00"}}));
       },
       [&] {
         MasterManager::UIManager().mainMenuScreen->OpenChest(ChestTypes::EpicChest);
         Play("until Unlock 2\nwait 1");
       }},
      {"an idle chest claimed",
       [&] {
         BootToMenu(WithArmy(8, {strong}, {{"CurrentCoinCoffiers", 700}}));
       },
       [&] {
         MasterManager::RewardsManager().ClaimIdleChest(false);
         Play("wait 0.1");
       }},
  };
  for (const Moment& moment : moments) {
    SCOPED_TRACE(moment.name);
    moment.start();
    const Progress before = Now();
    moment.act();
    const Progress shown = Now();
    EXPECT_NE(shown, before);
    KillAndRestart();
    EXPECT_EQ(Now(), shown);
  }
}

TEST_F(SavePointsTest, AFailedSaveIsToldEachTimeItBreaksAndLeavesTheLastGoodOneWhole) {
  BootToMenu(Undisturbed(8, {{"Coins", 40}}));
  Play("focus off\nfocus on");
  ASSERT_TRUE(Settle());
  const auto good = ReadFile(File("preferences.json")), lastGood = ReadFile(File("preferences.last-good.json"));

  // In the way of the write's temporary file, so that every write fails until it goes, as on a full disk.
  std::filesystem::create_directory(File("preferences.json.new"));
  MasterManager::InventoryManager().AddToCurrencies(5, Currency::Coins);
  Play("focus off\nfocus on");
  EXPECT_FALSE(Settle());
  Play("until SaveFailed 2");
  EXPECT_TRUE(Shows("Progress not saved"));
  EXPECT_FALSE(FinishSaving());
  EXPECT_EQ(ReadFile(File("preferences.json")), good);
  EXPECT_EQ(ReadFile(File("preferences.last-good.json")), lastGood);

  // Room again: the next save gets through and takes the message away.
  std::filesystem::remove(File("preferences.json.new"));
  Play("focus off\nfocus on");
  EXPECT_TRUE(Settle());
  Play("wait 1");
  EXPECT_FALSE(PopupManager::PopupShowing());

  // Broken again after it had worked: the disk falls behind again, and the player hears of it again.
  std::filesystem::create_directory(File("preferences.json.new"));
  Play("focus off\nfocus on");
  EXPECT_FALSE(Settle());
  Play("until SaveFailed 2");
  EXPECT_TRUE(Shows("Progress not saved"));
  Play("tap SaveFailed/Ok\nwait 1\nfocus off\nfocus on\nwait 1");
  EXPECT_FALSE(PopupManager::PopupShowing()) << "told once for each time it breaks, not for each failed write";
  std::filesystem::remove(File("preferences.json.new"));
  Play("focus off\nfocus on");
  EXPECT_TRUE(FinishSaving());
  KillAndRestart();
  EXPECT_EQ(playtest::Look().coins, 45);
}

// A quit, or a loss of focus and then a kill, at any moment after Buy leaves either the goods on the disk or the record
// that the next start delivers them by: never neither, nor both, which would pay them twice.
TEST_F(SavePointsTest, AQuitOrALossOfFocusJustAfterBuyKeepsThePurchaseOnceWhateverTheMoment) {
  const struct {
    const char* name;
    std::function<void()> end;
  } endings[]{
      {"a quit", [&] { player().Quit(); }},
      {"a loss of focus, then a kill",
       [&] {
         Play("focus off");
         Kill();
       }},
      {"a minimise, then a kill",
       [&] {
         Play("minimise");
         Kill();
       }},
  };
  for (const auto& [name, end] : endings) {
    for (const char* wait : {"0", "0.1", "0.2", "0.3", "0.5", "1"}) {
      SCOPED_TRACE(fmt::format("{} {} s after Buy", name, wait));
      BootToMenu(Undisturbed(8, {{"Gems", 500}}));
      Play(
          fmt::format("tap Currency/BuyGems\nuntil MiniStore 5\ntap MiniStore/GemPack1\nuntil Purchase 5\n"
                      "tap Purchase/Buy\nwait {}",
                      wait));
      end();
      const auto file = nlohmann::json::parse(ReadFile(File("preferences.json")).value());
      const auto saved = nlohmann::json::parse(file.at("SavedValues").get<std::string>());
      const bool delivered = saved.at("Gems") == 600, recorded = !file.value("Purchasing_Unconfirmed", "").empty();
      EXPECT_NE(delivered, recorded) << file.dump();
      Boot();
      Play("tap Splash/Start\nuntil MainMenu 10\nwait 1");
      EXPECT_EQ(playtest::Look().gems, 600);
    }
  }
}

// From the moment the disk refuses, nothing is paid for: the player hears why over the store, its sheet too, and the
// store stays open. With the disk back, the next start holds neither the goods nor a record that would deliver them.
TEST_F(SavePointsTest, WhileSavesFailAPurchaseTakesNoPaymentAndSaysSo) {
  const struct {
    const char* when;
    const char* script;
  } cases[]{
      {"saves fail before the pack is chosen",
       "focus off\nfocus on\nuntil SaveFailed 2\ntap SaveFailed/Ok\nwait 0.5\ntap MiniStore/GemPack1"},
      {"saves fail while its sheet is up",
       "tap MiniStore/GemPack1\nuntil Purchase 5\nfocus off\nfocus on\nuntil SaveFailed 2\nback\nuntil Purchase 1\n"
       "tap Purchase/Buy"},
      {"the purchase's own record is the first write refused",
       "tap MiniStore/GemPack1\nuntil Purchase 5\ntap Purchase/Buy"},
  };
  for (const auto& [when, script] : cases) {
    SCOPED_TRACE(when);
    BootToMenu(Undisturbed(8, {{"Gems", 500}}));
    Play("tap Currency/BuyGems\nuntil MiniStore 5");
    std::filesystem::create_directory(File("preferences.json.new"));
    Play(script);
    Play("until SaveFailed 2");
    EXPECT_TRUE(Shows(LocManager::Instance().Get(LocIDs::Purchase_CannotSave)));
    EXPECT_FALSE(playtest::Look().sheet);
    EXPECT_EQ(platform::Service<platform::Preferences>().GetString("Purchasing_Unconfirmed"), "");
    Play("tap SaveFailed/Ok\nuntil MiniStore 1\nwait 1\nexpect gems 500");

    std::filesystem::remove(File("preferences.json.new"));
    Play("focus off\nfocus on");
    KillAndRestart();
    Play("tap Splash/Start\nuntil MainMenu 10\nwait 1\nexpect gems 500");
  }

  // What is owned for good is not owned after its refused record, so it can still be bought once the disk is back.
  BootToMenu(Undisturbed(8));
  std::filesystem::create_directory(File("preferences.json.new"));
  Play(
      "tap MainMenu/VIP\nuntil VIP 5\ntap VIP/Weekly\nuntil VIPPurchase 5\ntap VIPPurchase/Subscribe\n"
      "until Purchase 5\ntap Purchase/Buy\nuntil SaveFailed 2");
  EXPECT_EQ(platform::Service<platform::Preferences>().GetString("Purchasing_Owned"), "");
}

// Changes a saved value as the quit unloads it, as a screen that banks what it shows would.
class ChangesAsItGoes : public Component {
 public:
  std::function<void()> change;
  void OnDisable() override { change(); }
};

// Whatever the unload after the quit's save changed reaches the disk; where the rules are checked, a change that
// nothing asked for is a fault all the same.
TEST_F(SavePointsTest, WhatTheQuitsUnloadChangesReachesTheDiskAndUnaskedIsAFault) {
  const struct {
    const char* what;
    std::function<void()> change;
    const char* unasked;
  } cases[]{
      {"a table's value, asked for", [] { MasterManager::SaveManager().SetInt(SavedInts::Food, 7, true); }, nullptr},
      {"a table's value", [] { MasterManager::SaveManager().SetInt(SavedInts::Food, 7); }, "SavedValues.Food"},
      {"a saved value", [] { ExtendedPlayerPrefs::SetInt("Food", 7); }, "SavedValues.Food"},
      {"a device key", [] { platform::Service<platform::Preferences>().SetInt("Food", 7); }, "Food"},
  };
  for (const auto& [what, change, unasked] : cases) {
    SCOPED_TRACE(what);
    BootToMenu(Undisturbed(8));
    CreateObject("Late").Add<ChangesAsItGoes>().change = change;
    log.clear();
    player().Quit();
    const auto file = nlohmann::json::parse(ReadFile(File("preferences.json")).value());
    const auto saved = nlohmann::json::parse(file.at("SavedValues").get<std::string>());
    EXPECT_EQ(file.contains("Food") ? file.at("Food").get<int>() : saved.value("Food", 0), 7) << file.dump();
    if (unasked) {
      EXPECT_TRUE(Logged(fmt::format("Saved values changed with no request for a save: {}", unasked)));
      ++expectedFaults;
    }
  }
}

TEST_F(SavePointsTest, TheSaveMessageOpensAtOnceOverAnotherAndSavingAgainTakesAwayOnlyIt) {
  BootToMenu(Undisturbed(8));
  PopupManager::ShowOrEnqueuePopup({.popupID = PopupIDs::Default, .popupBodyText = "Something else"});
  Play("until Default 2");
  std::filesystem::create_directory(File("preferences.json.new"));
  Play("focus off\nfocus on\nuntil SaveFailed 1");
  EXPECT_TRUE(PopupManager::IsPopupActive(PopupIDs::Default)) << "the other stays open below it";

  std::filesystem::remove(File("preferences.json.new"));
  Play("focus off\nfocus on\nwait 0.5");
  EXPECT_TRUE(playtest::IsFullyShown("Default"));
  EXPECT_EQ(PopupManager::PendingPopupCount(), 0);
  Play("tap Default/Ok\nwait 1");
  EXPECT_FALSE(PopupManager::PopupShowing());
}

}  // namespace
}  // namespace test
