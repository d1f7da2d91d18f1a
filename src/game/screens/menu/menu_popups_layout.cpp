// The layouts of the popups that the main menu and the settings open.
#include "game/screens/menu/menu_popups.h"
#include "game/screens/menu/ui_idle_rewards.h"
#include "game/ui/kit/kit.h"

namespace game {
namespace {

using namespace kit;

// A popup button whose label follows an icon.
Widget PriceButton(Popup& popup, std::string name, PictureName icon, Colour colour) {
  return AsPopupButton(popup, PushButton(std::move(name), Amount(icon, Label().FontSize(50), 72), {}, colour))
      .Then([&popup](SceneObject& object) {
        // The label sits beside the icon inside the button, so it is looked up among the children.
        // It is recorded on the last entry of popupButtonInfo, which must be this button's own
        // when this runs.
        popup.popupButtonInfo.back().buttonText = object.GetInChildren<UILocLabelBase>();
      })
      .Grow();
}

void BuildChestPopup(SceneObject& parent) {
  Popup& popup = AddPopup(parent, PopupIDs::ChestOpen);
  // The handler is added before the layout is mounted, because the title, the ad button and the
  // time text below are placed into its fields.
  auto& timer = popup.Owner().Add<ChestPopupTimerHandler>();
  popup.onPopupEnabledCallback.Subscribe(Bind(timer, &ChestPopupTimerHandler::WhenOpened));

  // Also goes into the timer's field, so that WhenOpened can fill in the hours for an epic chest.
  Widget watchAd = PriceButton(popup, "Ad", "icons/ad", theme::kAd).Into(timer.adWatchButton).Then(NeedsRewardedAd);
  // OfferToHurry passes its texts and callbacks by position, first the ad and then the gems, so
  // the two buttons must keep that order.
  Mount(
      popup,
      {Dialog(PopupTitle(popup).Into(timer.headerLabel),
              {
                  Box({Glow(theme::kCoin, 460), PopupImage(popup, 320).Loop(Idle::Bob)}).Height(320),
                  Label(LocIDs::Popup_ChestTimer, Type::Body),
                  Amount("icons/timer", Value({}, Type::Title).Width(360).Into(timer.text), 84).On(Well()).Height(140),
                  Row({watchAd, PriceButton(popup, "Gems", "icons/gem", theme::kGo)}),
                  PopupClose(popup),
              })});
}

void BuildNewChallengePopup(SceneObject& parent) {
  Popup& popup = AddPopup(parent, PopupIDs::NewChallenge);
  // Bound to the popup's own image, so the picture that AnnounceNewChallenge passes appears here;
  // until then it is kit/nothing.
  const Widget picture = CoverPicture("kit/nothing").Fill(Edges::All(14)).Into(popup.popupImage);
  Mount(popup, {Confetti(360).Then(CelebratesOnOpening), Dialog(Label(LocIDs::New_Challenge_Title, Type::Heading),
                                                                {Plate(theme::kInk, 20, {picture}).Height(380),
                                                                 PopupBody(popup), PopupButton(popup, "Ok").Width(440)},
                                                                theme::kLegendary)});
}

void BuildCompensationPopup(SceneObject& parent) {
  Popup& popup = AddPopup(parent, PopupIDs::ErrorCompensation);
  auto& content = popup.Owner().Add<UI_ErrorCompensation>();
  // The amounts are read anew at each opening, not when the popup is built.
  popup.onPopupEnabledCallback.Subscribe(Bind(content, &UI_ErrorCompensation::WhenEnabled));

  // The amount is taken by reference so that the text lands in the component's own field. A copy
  // would leave that field empty, and WhenEnabled would have nothing to write to.
  const auto gift = [](PictureName icon, Ref<Text>& amount) {
    return PrizeTile(icon, 190, {Value({}, Type::Heading).Into(amount)}).Grow();
  };
  Mount(popup,
        {Dialog(PopupTitle(popup),
                {
                    PopupBody(popup),
                    Row({gift("icons/coins_3", content.coinsAmount), gift("icons/chest_epic", content.gemsAmount)})
                        .Then(PopsInTurn)
                        .Then(CelebratesOnOpening),
                    PopupButton(popup, "Claim").Width(440),
                })});
}

void BuildCreditsPopup(SceneObject& parent) {
  Popup& popup = AddPopup(parent, PopupIDs::Credits);
  // The heading is a localised label, while the names under it are plain text and read the same in
  // every language.
  const auto names = [](LocIDs heading, std::string text) {
    return Column({Label(heading, Type::Lead), Value(std::move(text), Type::Caption)}).On(Well()).Pad(28).Gap(8);
  };
  Mount(popup, {Dialog(PopupTitle(popup),
                       {
                           Picture("title/logo").Height(340),
                           names(LocIDs::Credits_Libraries,
                                 "SDL, Pango, Cairo, librsvg, Recast, GLM, SQLite, libsodium, libsecret, curl, "
                                 "libnotify, fmt, CLI11, nlohmann/json"),
                           names(LocIDs::Credits_Typefaces, "Quicksand, Noto"),
                           PopupButton(popup, "Ok").Width(440),
                       })});
}

}  // namespace

void BuildMenuPopups(SceneObject& parent) {
  BuildChestPopup(parent);
  // Comes from the idle chest's own layout, which shares one dialog between this popup and the
  // panel.
  BuildIdleRewardsPopup(parent);
  BuildNewChallengePopup(parent);
  BuildCompensationPopup(parent);
  BuildCreditsPopup(parent);
  // Two buttons for the two callbacks of OpenNewVersionPopup: the first opens the store page, the
  // second remembers the refusal.
  AddMessagePopup(parent, PopupIDs::NewVersion, "icons/upload", {"Yes", "No"});
  AddMessagePopup(parent, PopupIDs::LocalNotifications, "icons/bell", {"Yes", "No"});
  AddMessagePopup(parent, PopupIDs::Rate, "icons/star", {"Rate", "Later"});
  AddMessagePopup(parent, PopupIDs::AdWarning, "icons/ad", {"Ok"});
}

}  // namespace game
