// The popup queue, the alerts that need not wait in it, and how a request fills a popup.
#include "game/ui/popups/popup_manager.h"

#include "engine/animation/animator.h"
#include "engine/canvas/canvas.h"
#include "game/ui/kit/kit.h"
#include "game/ui/popups/alert_layer.h"
#include "game/ui/widgets/super_button.h"
#include "support/interface_test.h"

namespace game {
namespace {

// Drives the static PopupManager through a scene holding a notice and a yes/no popup over one
// darkener. Requests go in through ShowOrEnqueuePopup, Settle lets the animations finish, and the
// checks then read the popups, the queue and the darkener. The member initialisers run before the
// constructor's body, so the darkener exists when it is handed to the manager.
class PopupManagerTest : public test::InterfaceTest {
 protected:
  PopupManagerTest() { root.Add<PopupManager>().popupDarkenator = darkener; }

  void PressButton(int index) { yesNo.popupButtonInfo.at(index).button->Click(); }

  Animator& darkener = kit::AddOnOffAnimator(root.AddChild("Darkenator"), kit::Fade);
  Popup& notice = kit::AddMessagePopup(root, PopupIDs::Default, {}, {"Ok"});
  Popup& yesNo = kit::AddMessagePopup(root, PopupIDs::YesNo, {}, {"Yes", "No"});
};

TEST_F(PopupManagerTest, ShowsRequestsOneAtATimeAndDropsDuplicates) {
  PopupManager::ShowOrEnqueuePopup({.popupID = PopupIDs::YesNo});
  // Dropped, since the same popup was just asked for. The true in the next call lets a duplicate
  // in, and the empty request after it falls to the Default popup, so four requests give three
  // showings.
  PopupManager::ShowOrEnqueuePopup({.popupID = PopupIDs::YesNo});
  PopupManager::ShowOrEnqueuePopup({.popupID = PopupIDs::YesNo}, true);
  PopupManager::ShowOrEnqueuePopup({});
  for (const Popup* expected : {&yesNo, &yesNo, &notice}) {
    Settle();
    EXPECT_TRUE(expected->IsFullyShown());
    // The two values must differ, so exactly one popup is open each round.
    EXPECT_NE(yesNo.IsShowing(), notice.IsShowing());
    EXPECT_EQ(darkener.CurrentState(), "OnIdle");
    PopupManager::CloseActivePopup();
  }
  Settle();
  EXPECT_FALSE(PopupManager::PopupShowing());
  EXPECT_EQ(darkener.CurrentState(), "OffIdle");
}

// It opens over the open popup, which stays open below it, and the queue waits on that popup alone. The back key
// answers the alert only; an alert asked for again takes the new content.
TEST_F(PopupManagerTest, AnAlertOpensAtOnceOverTheOpenPopupWhichStaysOpenBelowIt) {
  SceneObject& layer = CreateObject("Alerts");
  layer.Add<Canvas>().sortOrder = 1;
  AlertLayer& alerts = layer.Add<AlertLayer>();
  alerts.darkenator = kit::AddOnOffAnimator(layer.AddChild("Darkenator"), kit::Fade);
  const Popup& alert = kit::AddMessagePopup(layer, PopupIDs::SaveFailed, {}, {"Ok"});
  PopupManager::instance->alerts = alerts;
  // Reads the text afresh on each call, because the alert's content is replaced during the test.
  const auto body = [&alert] { return alert.bodyText->Owner().Get<Text>()->text; };

  PopupManager::ShowOrEnqueuePopup({.popupID = PopupIDs::YesNo});
  PopupManager::ShowOrEnqueuePopup({});
  Settle();
  PopupManager::ShowOrEnqueuePopup({.popupID = PopupIDs::SaveFailed, .popupBodyText = "First"});
  // Without the flag a repeated alert changes nothing, so "First" must still be showing below.
  PopupManager::ShowOrEnqueuePopup({.popupID = PopupIDs::SaveFailed, .popupBodyText = "Dropped"});
  Settle();
  EXPECT_TRUE(alert.IsFullyShown());
  EXPECT_EQ(body(), "First");
  EXPECT_TRUE(yesNo.IsFullyShown());
  // The one pending popup is the notice. The alert neither waits in this queue nor counts towards
  // it.
  EXPECT_EQ(PopupManager::PendingPopupCount(), 1);
  EXPECT_EQ(alerts.darkenator->CurrentState(), "OnIdle");
  EXPECT_EQ(darkener.CurrentState(), "OnIdle");

  // The flag refills the alert that is already open.
  PopupManager::ShowOrEnqueuePopup({.popupID = PopupIDs::SaveFailed, .popupBodyText = "Second"}, true);
  Settle();
  EXPECT_EQ(body(), "Second");
  PressBack();
  Settle();
  EXPECT_FALSE(alert.IsShowing());
  EXPECT_EQ(alerts.darkenator->CurrentState(), "OffIdle");
  EXPECT_TRUE(yesNo.IsFullyShown());

  PopupManager::ShowOrEnqueuePopup({.popupID = PopupIDs::SaveFailed});
  Settle();
  PopupManager::CancelPopup(PopupIDs::SaveFailed);
  Settle();
  EXPECT_FALSE(alert.IsShowing());
  EXPECT_TRUE(yesNo.IsFullyShown()) << "cancelling the alert leaves the popup below it";
  // With the alert gone, this closes the yes/no popup, and that lets the waiting notice open.
  PopupManager::CloseActivePopup();
  Settle();
  EXPECT_TRUE(notice.IsFullyShown());
}

TEST_F(PopupManagerTest, AButtonActsOnceAndClosesEvenWhenItsActionFails) {
  int paid = 0;
  const auto pay = [&] {
    ++paid;
    throw std::runtime_error("no money");
  };
  PopupManager::ShowOrEnqueuePopup({.popupID = PopupIDs::YesNo, .buttonCallbacks = {pay}});
  Settle();
  // Raises the button's action twice with no frame between, so the second must be refused at once
  // and not merely after the popup has closed.
  for (int tap = 0; tap < 2; ++tap) ActionOf(*yesNo.popupButtonInfo[0].button).Raise();
  expectedFaults = 1;
  EXPECT_EQ(paid, 1);
  EXPECT_FALSE(PopupManager::PopupActive());
}

TEST_F(PopupManagerTest, ClosingDuringAPressDropsThePress) {
  int paid = 0;
  // Both requests carry the same callback, so a press that leaked from the first showing into the
  // second would also be counted.
  for (int i = 0; i < 2; ++i) {
    PopupManager::ShowOrEnqueuePopup({.popupID = PopupIDs::YesNo, .buttonCallbacks = {[&] { ++paid; }}}, true);
  }
  Settle();
  PressButton(0);
  // Closes before the press has played out, which is when its action would have run.
  PopupManager::CloseActivePopup();
  Settle();
  EXPECT_EQ(paid, 0);
  EXPECT_TRUE(yesNo.IsFullyShown());
}

TEST_F(PopupManagerTest, EachRequestDecidesWhatTheViewShows) {
  // With this setting a button whose request gives it no callback is hidden. The first request
  // below has one callback for two buttons, so the second button goes.
  yesNo.popupButtonInfo[1].behaviourWhenNull = Popup::NullActionBehaviours::ButtonTurnsOff;
  const SceneObject& title = yesNo.titleText->Owner();
  const SceneObject& secondButton = yesNo.popupButtonInfo[1].button->Owner();
  // Sent from the first request's own button. It asks for the same popup again, so it passes true
  // to avoid being dropped as a duplicate.
  const auto second = [] {
    PopupManager::ShowOrEnqueuePopup({.popupID = PopupIDs::YesNo,
                                      .titleLocID = LocIDs::Confirm_Yes,
                                      .buttonTexts = {LocIDs::Confirm_Yes, LocIDs::Generic_Replacement},
                                      .buttonCallbacks = {[] {}, [] {}},
                                      .buttonSubStrings = {Substrings{}, Substrings{25}}},
                                     true);
  };
  PopupManager::ShowOrEnqueuePopup({.popupID = PopupIDs::YesNo, .popupBodyText = "Sure?", .buttonCallbacks = {second}});
  Settle();
  EXPECT_EQ(yesNo.bodyText->Owner().Get<Text>()->text, "Sure?");
  EXPECT_FALSE(title.ActiveSelf());
  EXPECT_FALSE(secondButton.ActiveSelf());

  PressButton(0);
  Settle();
  EXPECT_TRUE(title.ActiveSelf());
  ASSERT_TRUE(secondButton.ActiveSelf());
  // The 25 came in as the second button's substring and fills the placeholder of its text.
  EXPECT_EQ(secondButton.GetInChildren<Text>()->text, "25");
}

}  // namespace
}  // namespace game
