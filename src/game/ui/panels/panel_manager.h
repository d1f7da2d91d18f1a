// Turns screens on and off, offs first, and keeps the history that the back key walks.
#pragma once

#include <optional>
#include <vector>

#include "game/core/execution_order.h"
#include "game/prelude.h"
#include "game/ui/panels/panel.h"

namespace game {

// Finds every Panel below its object at its first frame. A request for an id without a panel throws.
class PanelManager : public Component {
 public:
  using PanelList = std::vector<PanelID>;

  static inline Ref<PanelManager> instance;

  bool dontShowAnyInitial = false;
  // Shown when there are no initial panels, and by ReturnToScreen when the history lacks its goal.
  PanelID fallbackPanel = PanelID::MainMenu;
  PanelList initialPanels;

  // Throws a FatalError naming every id that has no panel below `root`, which a request for it would otherwise find
  // only when it comes.
  static void RequireEveryPanel(SceneObject& root);

  // Requests. `instant` completes inside the call; `skipTransition` only queues the request.

  static void EnablePanel(PanelID panel, bool instant = false, bool skipTransition = false);
  static void DisablePanel(PanelID panel, bool instant = false, bool skipTransition = false);
  static void EnableMultiple(const PanelList& toEnable);
  static void DisableMultiple(const PanelList& toDisable);
  static void DisableAllPanels();
  // `to` opens when `from` has closed.
  static void SwitchToScreen(PanelID from, PanelID to);
  static void TransitionMultiple(const PanelList& disableRequests, const PanelList& enableRequests);

  // Queries.

  static bool Initialised();
  static const EnumArray<PanelID, Ref<Panel>>& Panels();
  static bool PanelExists(PanelID panel) { return static_cast<bool>(Panels()[panel]); }
  // The component on that panel's object, or none.
  template <class Screen>
  static Ref<Screen> FindScreen(PanelID panel) {
    return PanelExists(panel) ? Panels()[panel]->Owner().Get<Screen>() : nullptr;
  }
  // On, or turning on.
  static bool IsPanelEnabled(PanelID panel);
  static bool IsPanelEnabling(PanelID panel);
  static bool IsPanelDisabling(PanelID panel);
  static bool IsPanelPendingEnable(PanelID panel);
  static bool IsPanelEnabledCheckAll(PanelID panel) { return IsPanelEnabled(panel) || IsPanelPendingEnable(panel); }
  // Those that are on and have finished opening, in id order.
  static PanelList FullyShownPanels();
  // Whether another panel that takes part in the history is drawn in front of this one, or still closing there.
  static bool IsCovered(PanelID panel);
  // For a screen that reads the back key itself: it went down this frame, the panel is on, and no other panel, popup
  // or the input blocker lies over it.
  static bool BackPressedOn(PanelID panel);

  // Subscriptions last until a restart. Make the callback with Bind(*this, &Screen::WhenEnabled).

  static void SubscribePreEnable(PanelID panel, Action callback);
  static void SubscribePostEnable(PanelID panel, Action callback);
  static void SubscribePreDisable(PanelID panel, Action callback);
  static void SubscribeOnDisable(PanelID panel, Action callback);

  // Navigation.

  static std::optional<PanelID> PreviousNavigationPanel();
  // From the first entry to the one that back would leave.
  static const PanelList& NavigationHistory();
  static void AddToNavigationHistory(PanelID panel);
  static void ClearNavigationHistory();
  static void CreateNavHistoryFromPanel(PanelID panel);
  static void NavigateBack();
  static void ReturnToScreen(PanelID panel);
  static void AndroidBackButton();

  static void ClearStaticValues();
  // Takes out the first such request; false when there is none.
  static bool RemoveFromQueue(PanelList& queue, PanelID toRemove);
  static RoutineHandle StartNewCoroutine(Routine routine) { return instance->StartRoutine(std::move(routine)); }
  // For Panel.
  static void TransitionOnCompleted(PanelID panel);

  void OnCreate() override;
  void Start() override;
  void Update() override;
  int ExecutionOrder() const override { return execution_order::kPanelManager; }

 private:
  bool LoadPanels();
  void OpenInitialPanels();
};

// Panel changes for a button to bind; it lies below the panel that it leaves.
class PanelNotifier : public Component {
 public:
  PanelID panelToSwitchTo = PanelID::MainMenu;
  PanelManager::PanelList panelsToEnable, panelsToDisable;

  void SwitchPanels() const { PanelManager::SwitchToScreen(panelToSwitchFrom_, panelToSwitchTo); }
  void TransitionMultiple() const { PanelManager::TransitionMultiple(panelsToDisable, panelsToEnable); }
  void NavigateBack() const { PanelManager::NavigateBack(); }

  void OnCreate() override { panelToSwitchFrom_ = Owner().GetInParents<Panel>()->panelID; }

 private:
  PanelID panelToSwitchFrom_ = PanelID::MainMenu;
};

}  // namespace game
