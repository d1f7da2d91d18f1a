// The layout of the store tab: one long list of shelves.
#include "game/progression/rewards/reward_types.h"
#include "game/screens/store/offer_cards.h"
#include "game/screens/store/ui_store_screen.h"
#include "game/ui/kit/kit.h"
#include "game/ui/panels/panel_manager.h"

namespace game {
namespace {

using namespace kit;

// Builds the store panel out of kit widgets and ties them to a UI_StoreScreen. BuildStorePanel
// adds that component first, hands it the card templates, and stacks the shelves in one scrolling
// column. Into and several card builders take references to the screen's fields, through which the
// screen later shows, hides and fills these widgets. The grids for chests, gems and coins start
// empty and receive their offers from the screen's Initalise.
constexpr float kThirdWidth = 320;
constexpr float kBundleHeight = 470;
// Also sets the list's top padding, 190 + 36 = 226, so the first card starts below the awning.
constexpr float kAwningHeight = 190;

Widget Shelf(LocIDs title, Colour colour) { return Ribbon(Label(title, Type::Heading), colour); }

// It hides the shelves that scroll up behind the currency bar.
Widget Awning() {
  return TiledPicture("store/awning").CoverScreen().Across(1, kAwningHeight).Solid().Enter(Entrance::FromTop);
}

// It has no action of its own; UpdateNoAdsBanner decides whether it shows.
Widget NoAdsBanner() {
  return Row({Icon("icons/ad", 90), Label(LocIDs::Store_NoAds).Grow()})
      .On(Card(theme::kDanger))
      .Pad({32, 8, 32, 22})
      .Height(150);
}

Widget FreeCoins(UI_StoreScreen& screen) {
  // ShowFreeCoins switches this whole button off while the countdown runs; the countdown shares
  // its box and starts hidden.
  const Widget watch = AdButton("FreeCoins", Label(LocIDs::Free), Bind(screen, &UI_StoreScreen::WatchAd))
                           .Height(124)
                           .Then(NeedsRewardedAd)
                           .With({Dot()})
                           .Into(screen.adsWatchButton);
  // Of the 260 height, padding of 14 and 28 leaves 218; the middle column needs 60 + 72 + 44 and
  // two gaps of 2, or 180.
  return Row({
                 Box({Rays(theme::kCoin, 220).At(anchor::kCentre), Icon("icons/coins_2", 180).At(anchor::kCentre)})
                     .Width(210),
                 Column({
                            Label(LocIDs::Store_Title_FreeCoins, Type::Lead).Height(60),
                            Amount("icons/coin", Value({}, Type::Heading).Into(screen.adsCoinAmount)).Height(72),
                            Label(LocIDs::Store_AdsWatched, Type::Caption).Height(44).Into(screen.adsWatched),
                        })
                     .Gap(2)
                     .Grow(),
                 Box({watch, Label(LocIDs::AdsWatchedStore, Type::Body).Into(screen.adWatchRefreshTimeText).Hidden()})
                     .Width(290),
             })
      .On(Card())
      .Pad({24, 14, 36, 28})
      .Height(260);
}

Widget VIPInvitation() {
  const Action open = [] { PanelManager::SwitchToScreen(PanelID::Store, PanelID::VIP); };
  const Widget card = Row({
      Icon("icons/crown", 150).Loop(Idle::Wiggle),
      Column({Label(LocIDs::VIP_Subscriptions, Type::Heading).Tint(theme::kCoin),
              Label(LocIDs::VIP_ClaimDaily, Type::Small)})
          .Gap(0)
          .Grow(),
      Icon("icons/arrow_right", 80),
  });
  // card is const and the styling calls change the widget they are called on, so a copy is styled.
  return Pressable("VIP", Widget(card).On(Card(theme::kNavy)).Pad({48, 8, 48, 24}).Height(210), open);
}

}  // namespace

void BuildStorePanel(SceneObject& parent) {
  Panel& panel = AddPanel(parent, PanelID::Store);
  auto& screen = panel.Owner().Add<UI_StoreScreen>();
  panel.panelsToShow = {PanelID::Currency, PanelID::Nav};
  // The templates must be in place before the screen first runs Initalise, which makes the shelf
  // offers from them.
  screen.chestTemplate = ChestCard();
  screen.coinPackTemplate = CoinPackCard();
  screen.gemPackTemplate = GemPackCard();

  // The coin and gem grids and the free coins card are also the targets that the focus methods
  // scroll to, so their references must stay on these widgets.
  Widget shelves = Column({
      NoAdsBanner().Into(screen.noAdsBanner).Hidden(),
      BundleCard(screen.fpp, PremiumPackTypes::FPP).Height(kBundleHeight),
      FreeCoins(screen).Into(screen.freeCoinsObject),
      Shelf(LocIDs::Store_Title_Deals, theme::kDanger),
      Row({DealCard(screen.dailyAnimal, false).Grow(), DealCard(screen.newAnimal, true).Grow()}).Height(830),
      Shelf(LocIDs::Store_Title_CardPacks, theme::kEpic),
      Row({CardPackCard(screen.cardPack, CardPackTypes::Basic).Grow(),
           CardPackCard(screen.superCardPack, CardPackTypes::Super).Grow()})
          .Height(540),
      Shelf(LocIDs::Store_Title_ValueBundles, theme::kLegendary),
      BundleCard(screen.premiumPack, PremiumPackTypes::PremiumPack).Height(kBundleHeight),
      VIPInvitation(),
      Shelf(LocIDs::Store_Title_Chests, theme::kGo),
      Grid({kThirdWidth, 720}, 3).Into(screen.chestsParent),
      Shelf(LocIDs::Gems, theme::kGem),
      Grid({kThirdWidth, 450}, 3).Into(screen.gemsParent),
      Shelf(LocIDs::Store_GetCoins, theme::kCoin),
      Grid({kThirdWidth, 450}, 3).Into(screen.coinsParent),
  });
  // The list runs on under both bars.
  shelves.Pad({theme::kMargin, kAwningHeight + 36, theme::kMargin, theme::kTabBar + 60}).Gap(28);
  Mount(panel, {Backdrop(), ScrollList(shelves).Into(screen.scroll).Enter(Entrance::FromLeft), Awning()});
}

}  // namespace game
