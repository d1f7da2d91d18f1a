// Panel transitions, their order, and the back key's history.
#include "game/ui/panels/panel_manager.h"

#include <gmock/gmock.h>

#include "engine/base/sequences.h"
#include "engine/canvas/button.h"
#include "engine/canvas/canvas.h"
#include "game/ui/kit/frames.h"
#include "game/ui/popups/popup_manager.h"
#include "game/ui/widgets/fullscreen_blocker.h"
#include "support/interface_test.h"

namespace game {
namespace {

using enum PanelID;
using testing::AllOf;
using testing::ElementsAre;
using testing::HasSubstr;
using testing::ThrowsMessage;
using testing::UnorderedElementsAre;

// Drives PanelManager over a small interface built by the fixture and checks what opens, what
// closes and in which order. Requests are static calls that mostly take effect over the following
// frames, so tests advance time with RunSeconds, RunFrames or Settle before looking. Subscribed
// callbacks log each panel's opening, open and closed moments in events, while Shown waits and
// returns the panels at rest. Tests call Begin once their set-up is done, to get past the start
// and empty the log. Ticker counts the updates that a component inside a panel receives.
struct Ticker : Component {
  int updates = 0;
  void Update() override { ++updates; }
};

class PanelManagerTest : public test::InterfaceTest {
 protected:
  // Only the components and panels are set up here. The manager starts with the first frames, so a
  // test can still change the panels' lists or add a duplicate before it calls Begin, Settle or
  // Shown.
  PanelManagerTest() {
    root.Add<PanelManager>().initialPanels = {MainMenu};
    root.Add<PopupManager>();
    kit::AddPopup(root, PopupIDs::Default);
    for (const PanelID id : {MainMenu, Store, Collection, Nav, Settings, IdleRewards}) {
      panels[id] = kit::AddPanel(root, id);
      const auto record = [this, id](const char* what) {
        // The inner callback captures id and what by value, because it outlives both the loop
        // round and the record call that made it.
        return [=, this] { events.push_back(fmt::format("{} {}", EnumName(id), what)); };
      };
      PanelManager::SubscribePreEnable(id, record("opening"));
      PanelManager::SubscribePostEnable(id, record("open"));
      PanelManager::SubscribeOnDisable(id, record("closed"));
    }
    // Nav accompanies other screens, so it must not become a step that the back key returns to.
    panels[Nav]->addToNavigationHistory = false;
  }

  // Returns what is shown once everything has come to rest.
  PanelManager::PanelList Shown() {
    // A transition still running after 1.5 seconds would be missing from the list, so slower
    // panels need a longer wait here.
    RunSeconds(1.5);
    return PanelManager::FullyShownPanels();
  }
  void Begin() {
    Settle();
    events.clear();
  }

  // Has a slot for every PanelID; those the fixture doesn't build stay empty, which the test of
  // missing panels relies on.
  EnumArray<PanelID, Ref<Panel>> panels;
  std::vector<std::string> events;
};

TEST_F(PanelManagerTest, OffsFinishBeforeOnsAndOnsWaitForOneAnother) {
  panels[MainMenu]->panelsToShow = {Nav};
  EXPECT_THAT(Shown(), ElementsAre(MainMenu, Nav));
  events.clear();

  PanelManager::SwitchToScreen(MainMenu, Store);
  // Long enough for MainMenu to have closed and short enough for Store to be still opening, so
  // that Settings has to queue behind it.
  RunSeconds(0.25);
  ASSERT_TRUE(PanelManager::IsPanelEnabling(Store));
  PanelManager::EnablePanel(Settings);
  // The repeated request must be absorbed: the log expects a single opening of Settings.
  PanelManager::EnablePanel(Settings);
  EXPECT_THAT(Shown(), UnorderedElementsAre(Store, Nav, Settings));
  EXPECT_THAT(events,
              ElementsAre("MainMenu closed", "Store opening", "Store open", "Settings opening", "Settings open"));
}

TEST_F(PanelManagerTest, AnInstantRequestCompletesInsideTheCall) {
  panels[Store]->panelsNotToShow = {MainMenu};
  Begin();
  // No frame runs between the request and the check, so the whole transition, MainMenu's closing
  // included, must happen inside this call.
  PanelManager::EnablePanel(Store, true);
  EXPECT_THAT(events, ElementsAre("MainMenu closed", "Store opening", "Store open"));
  // The fixture builds no HUD, and a request for a panel that doesn't exist must throw instead of
  // being dropped.
  EXPECT_THROW(PanelManager::EnablePanel(HUD), std::logic_error);
}

TEST_F(PanelManagerTest, ScriptsRunOnlyWhileTheirPanelShows) {
  auto& ticker = panels[Store]->Owner().AddChild("Content").Add<Ticker>();
  // Sits on the panel itself and is disabled by its own switch. Opening the panel must wake the
  // scripts it had paused without turning this one on.
  auto& switchedOff = panels[Store]->Owner().Add<Ticker>();
  switchedOff.SetEnabled(false);
  Begin();
  EXPECT_EQ(ticker.updates, 0);
  PanelManager::EnablePanel(Store);
  Settle();
  EXPECT_GT(ticker.updates, 0);
  EXPECT_EQ(switchedOff.updates, 0);
}

TEST_F(PanelManagerTest, AnOnThatEndsDuringASwitchDoesNotLoseTheNextScreen) {
  Begin();
  PanelManager::EnablePanel(Nav);
  // Nav is still opening when the switch begins, so its end falls within the switch, where it
  // could be mistaken for the end of Store's opening.
  RunSeconds(0.2);
  PanelManager::SwitchToScreen(MainMenu, Store);
  EXPECT_THAT(Shown(), UnorderedElementsAre(Nav, Store));
}

TEST_F(PanelManagerTest, APanelCancelledWhileItWaitsNeverOpens) {
  Begin();
  // Cancels Nav from inside Store's own callback, when Nav is already queued behind it. Settings
  // covers the simpler case of a request withdrawn before any frame has run.
  PanelManager::SubscribePreEnable(Store, [] { PanelManager::DisablePanel(Nav); });
  PanelManager::EnableMultiple({Store, Nav});
  PanelManager::EnablePanel(Settings);
  PanelManager::DisablePanel(Settings);
  EXPECT_THAT(Shown(), UnorderedElementsAre(MainMenu, Store));
}

TEST_F(PanelManagerTest, NoSequenceOfRequestsJamsIt) {
  panels[Collection]->panelsToShow = {Nav};
  panels[Store]->panelsNotToShow = {Nav, Collection};
  Begin();
  // A fixed seed, so that a failing round can be reproduced.
  Generator random(7);
  const std::array ids{MainMenu, Store, Collection, Nav, IdleRewards};
  // The upper bound is exclusive, or the index could run past the array. Both ends of a switch may
  // be the same panel, and that must not jam anything either.
  const auto any = [&] { return ids[random.Range(0, static_cast<int>(ids.size()))]; };
  const std::array<Action, 5> requests{[&] { PanelManager::EnablePanel(any(), random.Value() < 0.2f); },
                                       [&] { PanelManager::DisablePanel(any(), random.Value() < 0.2f); },
                                       [&] { PanelManager::SwitchToScreen(any(), any()); },
                                       [&] {
                                         PanelManager::TransitionMultiple({any(), any()}, {any()});
                                       },
                                       PanelManager::AndroidBackButton};
  for (int round = 0; round < 300; ++round) {
    for (int i = 0; i < 5; ++i) {
      requests[random.Range(0, static_cast<int>(requests.size()))]();
      // From 0 to 11 frames, so requests arrive back to back as well as in the middle of a
      // transition.
      RunFrames(random.Range(0, 12));
    }
    // Called for its wait alone; the list isn't needed.
    Shown();
    for (const PanelID id : ids) {
      ASSERT_FALSE(PanelManager::IsPanelPendingEnable(id)) << "round " << round;
      // At rest a panel is either fully shown or not showing at all; a difference means one stuck
      // halfway.
      ASSERT_EQ(panels[id]->IsShowing(), panels[id]->IsFullyShown()) << "round " << round;
    }
    // Settings isn't among the random ids, so it tests the queue itself: from rest it must be
    // enabled at once, which a leftover transition would prevent. It is then closed instantly, so
    // the next round starts without it.
    PanelManager::EnablePanel(Settings);
    ASSERT_TRUE(PanelManager::IsPanelEnabled(Settings)) << "round " << round;
    PanelManager::DisablePanel(Settings, true);
  }
}

TEST_F(PanelManagerTest, AClosingPanelTakesNoTaps) {
  int taps = 0;
  Box(panels[Store]->Owner(), {1080, 1920}).Add<Button>().onClick.Subscribe([&] { ++taps; });
  Begin();
  PanelManager::EnablePanel(Store);
  Settle();
  // This first tap proves that the button can be hit at this point, without which the ignored
  // second tap would prove nothing.
  Tap({270, 480});
  PanelManager::DisablePanel(Store);
  ASSERT_TRUE(PanelManager::IsPanelDisabling(Store));
  Tap({270, 480});
  EXPECT_EQ(taps, 1);
}

TEST_F(PanelManagerTest, BackWalksTheHistoryButNotDuringASwitchOrUnderAPopup) {
  Begin();
  PanelManager::SwitchToScreen(MainMenu, Store);
  // Pressed before any frame has run, while the switch is still under way, so Store must end up
  // shown.
  PressBack();
  EXPECT_THAT(Shown(), ElementsAre(Store));

  PopupManager::ShowOrEnqueuePopup({});
  PressBack();
  PopupManager::CloseActivePopup();
  EXPECT_THAT(Shown(), ElementsAre(Store));

  // The first press returns from Store to MainMenu; the second finds no earlier screen and must
  // leave MainMenu in place.
  for (int press = 0; press < 2; ++press) {
    PressBack();
    EXPECT_THAT(Shown(), ElementsAre(MainMenu));
  }
}

TEST_F(PanelManagerTest, BackNeitherNavigatesNorClosesAPopupWhileAPurchaseRuns) {
  SceneObject& blocker = root.AddChild("Blocker");
  blocker.Add<Canvas>();
  blocker.Add<FullscreenBlocker>();
  Popup& rate = kit::AddPopup(root, PopupIDs::Rate);
  kit::Mount(rate, {kit::Dialog({kit::PopupClose(rate)})});
  Begin();
  PanelManager::SwitchToScreen(MainMenu, Store);
  PopupManager::ShowOrEnqueuePopup({.popupID = PopupIDs::Rate});
  Settle();

  // With the blocker up, the press leaves both popup and screen alone. In the second round it
  // closes the popup, and Store must remain: one press never does both.
  for (const bool purchasing : {true, false}) {
    if (purchasing) FullscreenBlocker::Enable();
    PressBack();
    Settle();
    EXPECT_EQ(PopupManager::PopupShowing(), purchasing);
    EXPECT_THAT(Shown(), ElementsAre(Store));
    FullscreenBlocker::Disable();
  }
  // The same pair again without a popup, where the press would otherwise go straight to the
  // history.
  FullscreenBlocker::Enable();
  PressBack();
  EXPECT_THAT(Shown(), ElementsAre(Store));
  FullscreenBlocker::Disable();
  PressBack();
  EXPECT_THAT(Shown(), ElementsAre(MainMenu));
}

TEST_F(PanelManagerTest, BackNeverReopensAClosedOverlay) {
  Begin();
  PanelManager::EnablePanel(Settings, true);
  EXPECT_TRUE(PanelManager::IsCovered(MainMenu));
  PanelManager::DisablePanel(Settings, true);
  EXPECT_FALSE(PanelManager::IsCovered(MainMenu));
  // If the closed Settings had stayed in the history, going back from IdleRewards would bring it
  // up instead of MainMenu.
  PanelManager::EnablePanel(IdleRewards, true);
  PressBack();
  EXPECT_THAT(Shown(), ElementsAre(MainMenu));
}

TEST_F(PanelManagerTest, APanelMayTakeOrRefuseTheBackKey) {
  Begin();
  int taken = 0;
  // A subscriber takes the press in place of the usual step back, so Store stays open. Once the
  // panel refuses the key, the subscriber isn't called either and the count stays at 1.
  panels[Store]->OnAndroidBackButton.Subscribe([&] { ++taken; });
  PanelManager::EnablePanel(Store, true);
  PressBack();
  panels[Store]->allowAndroidBackButton = false;
  PressBack();
  EXPECT_EQ(taken, 1);
  EXPECT_THAT(Shown(), ElementsAre(MainMenu, Store));
}

TEST_F(PanelManagerTest, AnIdWithNoPanelIsNamed) {
  Begin();
  panels[Settings]->Owner().SetActive(false);
  // Follows the ids, so that appending one, as a new screen does, needs no change here.
  std::vector<std::string> unbuilt;
  for (const PanelID id : EnumValues<PanelID>()) {
    if (!panels[id] && !ArrayContains(kPanelsNeverBuilt, id)) unbuilt.emplace_back(EnumName(id));
  }
  // With nothing unbuilt, the check of the message below would have no names to look for.
  ASSERT_FALSE(unbuilt.empty());
  const auto require = [this] { PanelManager::RequireEveryPanel(root); };
  EXPECT_THAT(require, ThrowsMessage<FatalError>(AllOf(HasSubstr(fmt::format("PanelID {}: ", fmt::join(unbuilt, ", "))),
                                                       HasSubstr("scenes/interface.cpp"))))
      << "the fixture builds only a few panels, and an inactive one (Settings) counts as built";
  // Fills the empty slots only, since a second panel with the same id would be a duplicate.
  for (const PanelID id : EnumValues<PanelID>()) {
    if (!panels[id]) kit::AddPanel(root, id);
  }
  EXPECT_NO_THROW(require());
}

TEST_F(PanelManagerTest, ADuplicateIdStopsTheStart) {
  // Added before the first frame, so the manager meets both Store panels as it starts and must log
  // the clash and stay uninitialised.
  kit::AddPanel(root, Store);
  Settle();
  EXPECT_FALSE(PanelManager::Initialised());
  EXPECT_TRUE(Logged("Another panel of the same ID Store"));
}

}  // namespace
}  // namespace game
