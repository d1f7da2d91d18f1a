// Shows popups one at a time, in the order in which they were asked for.
#pragma once

#include "game/core/execution_order.h"
#include "game/prelude.h"
#include "game/ui/popups/popup.h"

namespace game {

class AlertLayer;

// Finds every Popup below its object and its alert layer at its first frame; requests made earlier open then.
class PopupManager : public Component {
 public:
  static inline Ref<PopupManager> instance;

  // The overlay that dims the screen, with the four states of ui_state. It lies behind the popups, outside all of them,
  // and its clips decide when it swallows taps. May be absent.
  Ref<Animator> popupDarkenator;
  // Its popups are alerts: each opens at once over whatever is open, and the open popup stays open below it. May be
  // absent.
  Ref<AlertLayer> alerts;

  // Unless duplicates are allowed, a request for a kind that is open or queued is dropped. A duplicate of an open alert
  // gives it the new request's content.
  static void ShowOrEnqueuePopup(PopupInfo info, bool allowDuplicate = false);
  static void EnqueuePopup(PopupInfo info);
  static void ShowPendingPopups();
  static void CloseActivePopup();
  static void CancelAllPopups();
  // Closes that kind if it is open, and drops its requests that wait.
  static void CancelPopup(PopupIDs id);
  static void CloseAlert();
  static void ClearPendingPopups();

  // The open popup, or none; one that is closing no longer counts. Ask it whether it IsFullyShown. An alert may lie
  // over it.
  static Ref<Popup> CurrentActivePopup();
  static Ref<Popup> OpenAlert();
  static bool PopupActive() { return static_cast<bool>(CurrentActivePopup()); }
  // The open popup or the open alert is of that kind.
  static bool IsPopupActive(PopupIDs id);
  // A popup or an alert is open, or still closing.
  static bool PopupShowing();
  // Those that wait for the open one to close.
  static int PendingPopupCount();

  // Alerts among them.
  static const EnumArray<PopupIDs, Ref<Popup>>& Popups();
  // The component on or below that popup's object, or none.
  template <class Content>
  static Ref<Content> FindContent(PopupIDs id) {
    return Popups()[id] ? Popups()[id]->Owner().GetInChildren<Content>(Search::IncludeInactive) : nullptr;
  }

  void OnCreate() override { instance = this; }
  void Start() override;
  void OnDestroy() override;
  int ExecutionOrder() const override { return execution_order::kPopupManager; }

 private:
  bool LoadPopups();
};

}  // namespace game
