// Shopping in the store, the mini store and the VIP club.
#include <fmt/ranges.h>
#include <gmock/gmock.h>

#include <regex>

#include "engine/animation/animator.h"
#include "engine/audio/audio.h"
#include "engine/canvas/scroll_view.h"
#include "engine/canvas/text.h"
#include "game/battle/army/army_manager.h"
#include "game/battle/catalogue/animals_container.h"
#include "game/core/master_manager.h"
#include "game/core/save/save_manager.h"
#include "game/progression/rewards/rewards_manager.h"
#include "game/progression/store/store_info.h"
#include "game/progression/wallet/inventory_manager.h"
#include "game/screens/collection/ui_animal_tile_collection.h"
#include "game/screens/rewards/ui_opening_pack.h"
#include "game/screens/rewards/ui_total_cards.h"
#include "game/screens/store/ui_featured_animal.h"
#include "game/screens/store/ui_store_screen.h"
#include "game/ui/localisation/ui_loc_label_base.h"
#include "game/ui/panels/panel_manager.h"
#include "game/ui/ui_manager.h"
#include "game/ui/widgets/stars_container.h"
#include "support/game_test.h"

namespace game {
namespace {

// Shops through scripted taps and compares what the player holds before and after. Buying, the
// purchase prompt and any reveal run through the real screens, while Held takes a snapshot of
// coins, gems and units whose differences are the tests' main measure. Remote prices are set by
// writing remote.json, either before the boot or followed by a loss and return of focus. Several
// tests reopen the store, because its prices and deals are fixed at the opening.
class StoreTest : public test::GameTest {
 protected:
  // Gains and costs share this one type, a cost being a negative number, so an offer's whole
  // effect is a single comparison.
  struct Holdings {
    int coins, gems, units;

    Holdings operator-(const Holdings& other) const {
      return {coins - other.coins, gems - other.gems, units - other.units};
    }
    bool operator==(const Holdings&) const = default;
    // GoogleTest finds this by its name and uses it to print both sides of a failed comparison in
    // words.
    friend void PrintTo(const Holdings& held, std::ostream* out) {
      *out << held.coins << " coins, " << held.gems << " gems, " << held.units << " units";
    }
  };

  static Holdings Held() {
    const auto view = playtest::Look();
    return {view.coins, view.gems, MasterManager::ArmyManager().ArmySize()};
  }

  static test::SavedValues Shopper(int gems) { return test::Undisturbed(12, {{"Gems", gems}}); }
  void OpenStore(int gems) {
    BootToMenu(Shopper(gems));
    Play("tap Nav/Store\nuntil Store 2");
  }

  // Gives an empty reference when no active object has the name, which the tests use to show that
  // an offer is gone.
  static Ref<SceneObject> FindButton(std::string_view name) {
    Ref<SceneObject> found;
    Store().Owner().Visit(Search::ActiveOnly, [&](SceneObject& object) {
      if (object.name == name) found = object;
    });
    return found;
  }
  void Press(const std::string& name) {
    // The offer may lie outside the visible part of the list, so it is scrolled to the centre
    // first and given 0.3 seconds to settle before the tap. The button must exist, as the result
    // of the search is used unchecked.
    Store().scroll->CentreOn(RectTransform::Of(*FindButton(name)));
    Play("wait 0.3\ntap Store/" + name);
  }
  // The whole text must match, so "x500" is not found in a label that reads "x5000".
  static bool Shows(std::string_view text) {
    return std::ranges::any_of(Store().Owner().GetAllInChildren<Text>(),
                               [=](const auto& label) { return label->text == text; });
  }
  static UI_StoreScreen& Store() { return *MasterManager::UIManager().storeScreen; }
};

TEST_F(StoreTest, EveryOfferPaysWhatItShowsOnce) {
  struct Offer {
    const char* button;
    bool forMoney;
    Holdings gain;
    std::optional<PanelID> reveal{};
  };
  // The order matters, since the player starts without gems: the packs bought for money come first
  // and bring in 25,350 gems, from which the later offers take 683.
  const Offer offers[] = {
      {"StarterPack", true, {5000, 250, 8}, PanelID::OpeningPack},
      {"PremiumPack", true, {20000, 750, 19}, PanelID::OpeningPack},
      {"GemPack1", true, {0, 100, 0}},
      {"GemPack2", true, {0, 500, 0}},
      {"GemPack3", true, {0, 1250, 0}},
      {"GemPack4", true, {0, 2500, 0}},
      {"GemPack5", true, {0, 5000, 0}},
      {"GemPack6", true, {0, 15000, 0}},
      {"Chest1", true, {0, 0, 10}, PanelID::Unlock},
      {"Chest2", true, {0, 0, 12}, PanelID::Unlock},
      {"Chest3", true, {0, 0, 15}, PanelID::Unlock},
      {"CoinPack2", false, {14000, -250, 0}},
      {"CardPack", false, {0, -100, 3}, PanelID::OpeningPack},
      {"SuperCardPack", false, {0, -300, 5}, PanelID::OpeningPack},
      {"DailyDeal", false, {0, -11, 1}, PanelID::OpeningPack},
      {"FeaturedDeal", false, {0, -22, 1}, PanelID::OpeningPack},
  };
  // The three prices of each list are equal, so the cost is the same whichever of them applies to
  // the toy drawn that day.
  WriteFile("remote.json", R"({"DailyAnimalPrice": "11,11,11", "FeatureAnimalPrice": "22,22,22"})");
  OpenStore(0);
  for (const auto& [button, forMoney, gain, reveal] : offers) {
    SCOPED_TRACE(button);
    EXPECT_TRUE(gain.coins == 0 || Shows(fmt::format("x{}", gain.coins)));
    // A gain is shown with an "x" and a price without its sign: 100 reads "x100" and -250 reads
    // "250".
    EXPECT_TRUE(gain.gems == 0 || Shows(fmt::format("{}{}", gain.gems > 0 ? "x" : "", std::abs(gain.gems))));
    const Holdings before = Held();
    Press(button);
    if (forMoney) Play("until Purchase 1\ntap Purchase/Buy");
    Play("wait 1");
    // Everything is credited at the purchase, before the reveal has been tapped through. The same
    // check after the reveal shows that it pays nothing more.
    EXPECT_EQ(Held() - before, gain);
    if (!reveal) continue;

    // Tapping through the reveal leads back to the store.
    EXPECT_TRUE(PanelManager::IsPanelEnabled(*reveal));
    // The number of cards differs between offers, so it taps until the store is uncovered. The
    // limit of 200 keeps a stuck reveal from hanging the test.
    for (int taps = 0; taps < 200 && PanelManager::IsCovered(PanelID::Store); ++taps) Play("tap 270,860\nwait 0.6");
    EXPECT_FALSE(PanelManager::IsCovered(PanelID::Store));
    Play("expect panels Store");
    EXPECT_EQ(Held() - before, gain);
  }
}

TEST_F(StoreTest, EachPackCardIsRevealedAndSummedUpAtTheRankThatTheArmyHolds) {
  const auto press = [this](const std::string& button, bool forMoney) {
    // Returns the purchase as a function to be run later, so the loop can count the army just
    // before each opening.
    return [=, this] {
      Press(button);
      if (forMoney) Play("until Purchase 1\ntap Purchase/Buy\nwait 0.5");
    };
  };
  const std::pair<const char*, std::function<void()>> openings[] = {
      {"basic pack", press("CardPack", false)},
      {"super pack", press("SuperCardPack", false)},
      {"premium pack", press("PremiumPack", true)},
      {"ticket reward", [] { MasterManager::RewardsManager().ClaimTicketReward(120); }},
  };
  // The army's new units in the order of their crediting.
  const auto ranksAfter = [](std::size_t armySize) {
    std::vector<UnitContainer> units = MasterManager::ArmyManager().GetAllUnits();
    // Sorted by army id, the units held before come first, so those from position armySize onwards
    // are the new ones.
    std::ranges::sort(units, {}, &UnitContainer::armyID);
    std::vector<int> ranks;
    for (std::size_t i = armySize; i < units.size(); ++i) ranks.push_back(units[i].unitRank);
    return ranks;
  };
  OpenStore(10000);
  const auto reveal = PanelManager::FindScreen<UI_OpeningPack>(PanelID::OpeningPack);
  const auto summary = PanelManager::FindScreen<UI_TotalCards>(PanelID::TotalPacks);
  int rankTwos = 0;
  for (const auto& [name, open] : openings) {
    SCOPED_TRACE(name);
    const std::size_t armySize = MasterManager::ArmyManager().GetAllUnits().size();
    open();
    const std::vector<int> credited = ranksAfter(armySize);
    // Without new units the two comparisons below would match empty lists and prove nothing.
    ASSERT_FALSE(credited.empty());
    rankTwos += static_cast<int>(std::ranges::count(credited, 2));

    std::vector<int> revealed;
    Play("until OpeningPack 2");
    for (int taps = 0; taps < 100 && !playtest::IsFullyShown("TotalPacks"); ++taps) {
      // A rank is noted only while the card rests, not during its turning or flying in. Each card
      // must be noted once, or the list would no longer match the credited one.
      if (reveal->ac->CurrentState() == "CardIdle") revealed.push_back(reveal->animalTile->stars->CurrentRank());
      Play("tap 270,480\nwait 1");
    }
    EXPECT_EQ(revealed, credited);
    std::vector<int> summed;
    for (const auto& card : summary->animalParentTransform->GetAllInChildren<UI_AnimalTileCollection>()) {
      summed.push_back(card->stars->CurrentRank());
    }
    EXPECT_EQ(summed, credited);
    Play("tap TotalPacks/Close\nwait 1");
  }
  // Otherwise one star everywhere would pass.
  EXPECT_GT(rankTwos, 0);
}

TEST_F(StoreTest, TheStarterPackLeavesForGoodEvenIfTheGameIsKilled) {
  OpenStore(0);
  Press("StarterPack");
  // The short wait stops while the pack is still being revealed, so the kill comes before the
  // player has tapped through it.
  Play("until Purchase 1\ntap Purchase/Buy\nwait 0.4");
  const Holdings held = Held();
  KillAndRestart();
  Play("tap Splash/Start\nuntil MainMenu 5\ntap Nav/Store\nuntil Store 2");
  EXPECT_EQ(Held(), held);
  // Comparing the holdings with themselves would also pass if nothing had been paid, so the pack's
  // 250 gems are checked by number.
  EXPECT_EQ(held.gems, 250);
  EXPECT_FALSE(FindButton("StarterPack"));
}

TEST_F(StoreTest, AShortPurseOpensTheMiniStoreWhichSellsAndFallsSilent) {
  OpenStore(10);
  Press("CardPack");
  // The card pack costs 100 and the purse holds 10. The gem pack brings it to 110, which shows
  // that the refused card pack is not bought afterwards.
  Play("until MiniStore 1\ntap MiniStore/GemPack1\nuntil Purchase 1\ntap Purchase/Buy\nwait 1\nexpect gems 110");
  EXPECT_TRUE(Audio::IsPlaying("UI_ChestShimmer"));
  Play("back\nwait 1\nexpect panels Store");
  EXPECT_FALSE(Audio::IsPlaying("UI_ChestShimmer"));
}

TEST_F(StoreTest, ARemotePriceCountsFromTheOpeningThatShowsIt) {
  OpenStore(1000);
  // Only the 7 is a usable price; the negative entries leave the built-in ones in force.
  WriteFile("remote.json", R"({"CoinPackCosts": "7,-9,-1", "CoinPackTagIsOn": "true", "CoinPackTagPercentage": "86"})");
  Play("focus off\nfocus on");
  Press("CoinPack1");
  // The store was open when the price changed, so the first pack still costs the 50 it shows: 1000
  // becomes 950. After reopening it costs 7 and the second pack its usual 250, which leaves 693.
  Play("expect gems 950\nback\nuntil MainMenu 2\ntap Nav/Store\nuntil Store 2");
  EXPECT_TRUE(Shows("-86%"));
  Press("CoinPack1");
  Press("CoinPack2");
  Play("expect gems 693");
}

TEST_F(StoreTest, APriceTextThatArrivesLateIsShownAtTheNextOpening) {
  OpenStore(0);
  EXPECT_TRUE(Shows("$0.99"));
  // As when the purchasing service names its prices after the store was first filled.
  MasterManager::StoreInfo().gemPacks.front().costAsString = "$1.09";
  // The text is changed behind an open store, so the screen has to be left and entered again to
  // pick it up.
  Play("tap Nav/Home\nuntil MainMenu 2\ntap Nav/Store\nuntil Store 2");
  EXPECT_TRUE(Shows("$1.09"));
  EXPECT_FALSE(Shows("$0.99"));
}

TEST_F(StoreTest, FreeCoinsRunOutAndComeBackAfterTheirPeriod) {
  OpenStore(0);
  const Holdings before = Held();
  for (int ad = 0; ad < MasterManager::StoreInfo().maxAdWatches; ++ad) {
    Press("FreeCoins");
    Play("wait 6\ntap RewardedAd/Done\nwait 1");
  }
  EXPECT_EQ(Held().coins - before.coins, 3 * 2500);
  EXPECT_FALSE(FindButton("FreeCoins"));
  // Moves the clock on by one day, the length of the period.
  Play("clock 86400\nwait 0.1");
  EXPECT_TRUE(FindButton("FreeCoins"));
}

// The countdown that ends a label, as "More in\n23:59:38" or "23:59:38" shows it, in seconds.
int ShownWait(const UILocLabelBase& label) {
  std::smatch parts;
  const std::string& text = label.Owner().Get<Text>()->text;
  if (!std::regex_search(text, parts, std::regex(R"((\d+):(\d\d):(\d\d)$)"))) ADD_FAILURE() << text;
  // "23:59:38" gives (23 * 60 + 59) * 60 + 38 = 86378. A text without a countdown has already been
  // recorded as a failure and gives -1, which lies outside any range that the test accepts.
  return parts.empty() ? -1 : (std::stoi(parts[1]) * 60 + std::stoi(parts[2])) * 60 + std::stoi(parts[3]);
}

TEST_F(StoreTest, AClockSetBackNeverStretchesAWaitBeyondItsPeriod) {
  constexpr int kDay = 24 * 3600;
  const auto expectWaitsWithinADay = [](const char* when) {
    SCOPED_TRACE(when);
    EXPECT_FALSE(FindButton("FreeCoins"));
    for (const auto& label :
         {Store().adWatchRefreshTimeText, Store().dailyAnimal->refreshTime, Store().newAnimal->refreshTime}) {
      // More than 86,340 and at most 86,400 seconds: the wait has started afresh, less the few
      // seconds that the script took. Without the limit, a save five days ahead would show some
      // six days.
      EXPECT_THAT(ShownWait(*label), testing::AllOf(testing::Gt(kDay - 60), testing::Le(kDay)));
    }
  };
  // The free coins just spent, and the save five days ahead of this clock, as on a start with the clock set back.
  BootToMenu(test::Undisturbed(12, {{"StoreAdsWatched", 3},
                                    {"StoreAdStartTime", "2030-01-20 11:30:00"},
                                    {"LastStoreRefreshDate", "2030-01-20 00:00:00"},
                                    {"FeaturedAnimalID", 2},
                                    {"NewAnimalID", 6}}));
  Play("tap Nav/Store\nuntil Store 2");
  expectWaitsWithinADay("at the start");
  // Three cases are covered in turn: a save already ahead at the boot, a clock set back under the
  // open store, and one set back just before a restart.
  player().MoveClock(-5 * kDay);
  Play("wait 0.5");
  expectWaitsWithinADay("with the store open");
  player().MoveClock(-5 * kDay);
  Restart();
  Play("tap Splash/Start\nuntil MainMenu 5\ntap Nav/Store\nuntil Store 2");
  expectWaitsWithinADay("at the next start");
}

TEST_F(StoreTest, DealsLastTheDayAndAreDrawnEvenWhenEveryToyIsListedAsNew) {
  OpenStore(0);
  const auto deal = [](SavedInts key) { return MasterManager::SaveManager().GetInt(key); };
  const int first = deal(SavedInts::FeaturedAnimalID);
  const auto reopenWithNewToys = [this](const std::vector<int>& ids, int secondsLater) {
    WriteFile("remote.json", fmt::format(R"({{"NewStoreAnimalsList": "{}"}})", fmt::join(ids, ",")));
    // Focus is lost and regained to read the new list, and the clock moves while another screen is
    // open, so the store meets both changes at its next opening.
    Play(fmt::format(
        "focus off\nfocus on\ntap Nav/Collection\nuntil Collection 2\nclock {}\ntap Nav/Store\nuntil Store 2",
        secondsLater));
  };
  auto others = MasterManager::AnimalsContainer().GetAnimalIDs();
  // Picks a toy other than today's deal, to be the only one left off the list of new toys.
  const int last = others.back() == first ? others.front() : others.back();
  std::erase(others, last);

  reopenWithNewToys(others, 3600);
  // An hour later the deal must stand, although the list of new toys has changed.
  EXPECT_EQ(deal(SavedInts::FeaturedAnimalID), first);
  reopenWithNewToys(others, 86400);
  // A day later the draw has one candidate, since listed toys are kept out of this deal. That
  // makes a random choice predictable.
  EXPECT_EQ(deal(SavedInts::FeaturedAnimalID), last);
  EXPECT_NE(deal(SavedInts::NewAnimalID), last);
  // Now no toy is left over for the deal, and it must still name one from the catalogue.
  reopenWithNewToys(MasterManager::AnimalsContainer().GetAnimalIDs(), 86400);
  EXPECT_TRUE(MasterManager::AnimalsContainer().FindAnimal(deal(SavedInts::FeaturedAnimalID)));
}

TEST_F(StoreTest, ADealShowsOnlyTheArtworkOfTheToyOnOffer) {
  OpenStore(0);
  UI_FeaturedAnimal& deal = *Store().dailyAnimal;
  const auto& catalogue = MasterManager::AnimalsContainer();
  Ref<SceneObject> boarArt = deal.Owner().AddChild("BoarArt"), foxArt = deal.Owner().AddChild("FoxArt");
  // The monkey has no entry here, so it must fall back to the portrait.
  deal.bespokeAnimals = {{Animals::Boar, boarArt}, {Animals::Fox, foxArt}};

  ASSERT_TRUE(deal.Initialise(catalogue.GetIDFromEnum(Animals::Boar), 1, {}));
  EXPECT_TRUE(boarArt->ActiveSelf());
  EXPECT_FALSE(foxArt->ActiveSelf());
  EXPECT_FALSE(deal.portraitParent->ActiveSelf());
  // The same tile is filled a second time, so the boar's artwork from the first filling has to be
  // switched off again.
  ASSERT_TRUE(deal.Initialise(catalogue.GetIDFromEnum(Animals::Monkey), 1, {}));
  EXPECT_FALSE(boarArt->ActiveSelf());
  EXPECT_FALSE(foxArt->ActiveSelf());
  EXPECT_TRUE(deal.portraitParent->ActiveSelf());
}

TEST_F(StoreTest, TheMiniStoreShowsAndChargesTheRemotePriceInForceWhenItOpens) {
  OpenStore(1000);
  const auto openShortOfCoins = [this] {
    // Asking for a million coins with the last argument true opens the mini store when the purse
    // falls short.
    ASSERT_FALSE(MasterManager::InventoryManager().HasEnoughCurrency(1'000'000, Currency::Coins, true));
    Play("until MiniStore 2");
  };
  openShortOfCoins();
  EXPECT_TRUE(playtest::Shows("50"));
  Play("tap MiniStore/Close\nwait 1");
  WriteFile("remote.json", R"({"CoinPackCosts": "900,-1,-1", "CoinPackAmountsGiven": "7,-1,-1"})");
  Play("focus off\nfocus on");
  openShortOfCoins();
  EXPECT_TRUE(playtest::Shows("900"));
  EXPECT_FALSE(playtest::Shows("50"));
  const Holdings before = Held();
  Play("tap MiniStore/CoinPack1\nwait 1");
  // The new price and the new amount apply together: 900 gems leave the purse and 7 coins come in.
  EXPECT_EQ(Held() - before, (Holdings{7, -900, 0}));
}

TEST_F(StoreTest, ARemoteSaleOpensItsPopupWhichLeadsToTheStore) {
  // Written before the boot, because the popup has to come up on the menu by itself, without a
  // tap.
  WriteFile("remote.json", R"({"SalePopupVersion": 1, "SalePopupDateTimeEnd": "1/20/2030 12:00:00 PM",
                               "SalePopupTitleLocID": 690, "SalePopupAssetSet": 9})");
  BootToMenu(test::Undisturbed(32, {{"ForestFrenzy_hasBeenFronted", 1}}));
  Play("until SalePopup 3\nexpect labels The Big Toy Sale\ntap SalePopup/VisitStore\nuntil Store 3");
}

TEST_F(StoreTest, EachVIPPlanIsConfirmedThenBoughtAndLeadsToTheMenu) {
  BootToMenu(Shopper(0));
  for (const std::string plan : {"Weekly", "Monthly", "Yearly"}) {
    Play("tap Nav/Store\nuntil Store 2");
    Press("VIP");
    Play("until VIP 2\ntap VIP/" + plan + R"(
          until VIPPurchase 1
          tap VIPPurchase/Subscribe
          until Purchase 1
          tap Purchase/Buy
          until VIPRewards 3)");
    // Taken after the subscription and before the claim, so the 500 coins and 10 gems are the
    // claimed reward alone. Claiming ends on the menu, where the next plan's round begins.
    const Holdings before = Held();
    Play("tap VIPRewards/Claim\nwait 1\nexpect panels MainMenu");
    EXPECT_EQ(Held() - before, (Holdings{500, 10, 0}));
  }
}

}  // namespace
}  // namespace game
