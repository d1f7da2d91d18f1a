// The layouts of the set-up screen's popups.
#include "game/screens/set_up/set_up_popups.h"
#include "game/screens/set_up/ui_animal_tile.h"
#include "game/ui/kit/kit.h"

namespace game {
namespace {

using namespace kit;

// Builds the set-up screen's four popups under one parent. The sell and stable popups each carry a
// content component on the popup's owner, whose WhenEnabled is subscribed to the popup's enabled
// callback. The layout then hands the labels and the tile to that component through Into, so the
// component can fill them each time the popup opens. The two merge popups need no such component
// and are made from an icon and a list of button names.
void AddSellPopup(SceneObject& parent) {
  Popup& popup = AddPopup(parent, PopupIDs::SellConfirmation);
  auto& content = popup.Owner().Add<UI_PopupSellConfirmation>();
  popup.onPopupEnabledCallback.Subscribe(&content, &UI_PopupSellConfirmation::WhenEnabled);

  const Widget tile = Widget("Toy").Setup(PictureTileTemplate().build).Into(content.animalTile);
  // The price goes to the popup's own body text. costText gets nothing from this layout, so code
  // that uses it has to allow for its absence.
  const Widget price = Row({PopupImage(popup, 110), Label(Type::Title).Into(popup.bodyText)}).Gap(10);
  Mount(popup, {Dialog(PopupTitle(popup),
                       {
                           Row({tile, Icon("icons/arrow_right", 90), price}).Gap(40).On(Well()).Pad(32),
                           Row({PopupButton(popup, "No", theme::kSky).Grow(), PopupButton(popup, "Yes").Grow()}),
                       },
                       theme::kDanger)});
}

void AddStablePopup(SceneObject& parent) {
  Popup& popup = AddPopup(parent, PopupIDs::StableExpansion);
  auto& content = popup.Owner().Add<UI_PopupExpandStable>();
  popup.onPopupEnabledCallback.Subscribe(&content, &UI_PopupExpandStable::WhenEnabled);

  // The cost label starts out empty and is stored in stableExpandCostText, to be filled in later.
  const Widget offer =
      Column({
                 Icon("icons/toybox", 200),
                 Label(LocIDs::Popup_Stable_Increase, Type::Body).Into(content.stableExpandSlotsGivenText),
                 Amount("icons/gem", Value({}, Type::Title).Into(content.stableExpandCostText), 84),
             })
          .Gap(12)
          .On(Well())
          .Pad(28);
  // The corner cross is bound to ClosePopup as well as being a popup button, while the two answers
  // are popup buttons alone.
  Mount(popup, {Dialog(PopupTitle(popup),
                       {
                           PopupBody(popup),
                           offer,
                           Answers(PopupButton(popup, "Upgrade"), PopupButton(popup, "Later", theme::kSky)),
                           Corner(AsPopupButton(popup, CloseButton(Bind(content, &UI_PopupExpandStable::ClosePopup)))),
                       })});
}

}  // namespace

void BuildSetUpPopups(SceneObject& parent) {
  AddSellPopup(parent);
  AddStablePopup(parent);
  AddMessagePopup(parent, PopupIDs::MergeAll, "icons/merge", {"Yes", "No"});
  AddMessagePopup(parent, PopupIDs::MergeFail, "icons/merge", {"Ok"});
}

}  // namespace game
