// The layouts of the mini store and the sale popup.
#include "game/screens/store/ui_mini_store.h"
#include "game/screens/store/ui_sale_popup.h"
#include "game/ui/kit/kit.h"

namespace game {
namespace {

using namespace kit;

// Builds the mini store and the sale popup, each by adding its component to the popup's own object
// and then mounting a dialog whose widgets bind to it. This helper makes one complete look for a
// sale, and BuildSalePopup calls it once for each InfoContainer. The root is stored along with the
// texts, so a look can be shown or hidden as a whole.
Widget SaleLook(UI_SalePopup::InfoContainer& look, Colour colour, PictureName centrepiece) {
  const Widget goods = Well(colour, {
                                        Rays(theme::kWhite.WithAlpha(0.6f), 400).At(anchor::kCentre),
                                        Icon("icons/coins_3", 220).At(anchor::kCentre, {-250, -50}),
                                        Icon("icons/gems_4", 220).At(anchor::kCentre, {250, -50}),
                                        Icon(centrepiece, 320).At(anchor::kCentre).Loop(Idle::Wiggle),
                                    });
  return Column({
                    Label(Type::Title).Tint(theme::kCoin).Height(100).Into(look.titleText),
                    Widget(goods).Height(420),
                    Label(Type::Lead).Wrap().Into(look.bodyText1),
                    Label(Type::Body).Into(look.bodyText2),
                    Amount("icons/timer", Label().Into(look.timerText)).On(Plate(theme::kNavy, 44)).Size(640, 88),
                })
      .Into(look.rootContainer);
}

}  // namespace

void BuildMiniStorePopup(SceneObject& parent) {
  Popup& popup = AddPopup(parent, PopupIDs::MiniStore);
  auto& store = popup.Owner().Add<UI_MiniStore>();
  // Three cells of 280 and two gaps of 16 take 872, just inside the 880 that the dialog's width of
  // 960 leaves after its side padding of 40 each. Wider cells need a wider dialog.
  constexpr Vec2 kCell{280, 410};
  // Both grids start out empty and share the dialog. UI_MiniStore::SetInfo fills them, leaves one
  // active at most and changes the title to suit.
  Mount(popup, {Dialog(Label(LocIDs::Store_NoCoins, Type::Heading).Into(store.Title),
                       {
                           PopupClose(popup),
                           Grid(kCell, 3).Gap(16).Into(store.coinsParent),
                           Grid(kCell, 3).Gap(16).Into(store.gemsParent),
                       })
                    .Width(960)
                    .Pad({40, 124, 40, 64})});
}

void BuildSalePopup(SceneObject& parent) {
  Popup& popup = AddPopup(parent, PopupIDs::SalePopup);
  auto& sale = popup.Owner().Add<UI_SalePopup>();
  sale.timerLocID = LocIDs::Store_SaleEndsIn;
  // Must happen before the looks are built: they bind to fields inside these elements, and a later
  // resize could move the elements and leave the bindings dangling.
  sale.infoContainers.resize(3);
  // A look's position is its index in infoContainers, so the order of colours and centrepieces
  // here decides what each index shows.
  Mount(popup, {Dialog(Label(LocIDs::Store_Sale, Type::Heading),
                       {
                           SaleLook(sale.infoContainers[0], theme::kLegendary, "icons/gift"),
                           SaleLook(sale.infoContainers[1], theme::kNavy, "icons/chest_kingdom"),
                           SaleLook(sale.infoContainers[2], theme::kNormal, "icons/pack_super"),
                           PopupButton(popup, "VisitStore").Width(520),
                           PopupClose(popup),
                       },
                       theme::kDanger)});
}

}  // namespace game
