// Shows popups one at a time, in the order in which they were asked for.
#include "game/ui/popups/popup_manager.h"

#include <deque>

#include "engine/animation/animator.h"
#include "game/ui/popups/alert_layer.h"

namespace game {
namespace {

// PopupOpen lasts until the last popup has finished closing.
enum class PopupState { Idle, PopupOpen };

// Keeps a queue of requests and opens the next one when the popup before it has finished closing.
// ShowOrEnqueuePopup adds to the queue, ShowPendingPopups takes from it, and CloseActivePopup
// starts the "Off" animation, whose end calls ShowPendingPopups again. Alerts bypass the queue
// once the manager has started, and have their own open slot and darkener. All functions work on
// one shared State, which OnDestroy resets.
struct State {
  EnumArray<PopupIDs, Ref<Popup>> popups;
  // Those below the alert layer, which never wait in the queue.
  EnumArray<PopupIDs, bool> alerts{};
  std::deque<PopupInfo> pendingPopups;
  // Both are emptied as soon as closing begins, whereas currentPopupState stays PopupOpen until
  // the animation is over.
  Ref<Popup> currentActivePopup, openAlert;
  PopupState currentPopupState = PopupState::Idle;
  bool isInitialized = false;
};

State& Shared() { return RunState<State>(); }

void SetDarkenator(const Ref<Animator>& darkenator, bool on) {
  if (!darkenator) return;
  const std::string_view now = darkenator->CurrentState();
  // Plays only on a change, so two dimmed popups in a row do not restart the "On" clip.
  if (on != (now == ui_state::kOn || now == ui_state::kOnIdle)) darkenator->Play(on ? ui_state::kOn : ui_state::kOff);
}

void SetDarkenator(bool on) { SetDarkenator(PopupManager::instance->popupDarkenator, on); }

Ref<Animator> AlertDarkenator() {
  const Ref<AlertLayer>& layer = PopupManager::instance->alerts;
  return layer ? layer->darkenator : nullptr;
}

// Over whatever is open, which stays open below it.
void ShowAlert(const PopupInfo& info) {
  State& state = Shared();
  const Ref<Popup> popup = state.popups[info.popupID];
  // Only a different alert is closed. The same one stays open and takes the new content.
  if (state.openAlert && state.openAlert != popup) state.openAlert->TransitionPopupOff();
  state.openAlert = popup;
  SetDarkenator(AlertDarkenator(), info.showDarkenator.value_or(popup->showDarkenator));
  // No callback is passed, because no queue waits for an alert to close.
  popup->TransitionPopupOn(info, {});
}

}  // namespace

void PopupManager::Start() {
  State& state = Shared();
  state.currentPopupState = PopupState::Idle;
  if (popupDarkenator) {
    popupDarkenator->Owner().SetActive(true);
  } else {
    Log::Info("Generic Popup Darkenator not in Use!");
  }
  // On failure isInitialized stays false, so later requests are queued but do not open anything.
  if (!LoadPopups()) return;
  for (const PopupIDs id : EnumValues<PopupIDs>()) {
    // Confirming and cancelling both just close; what a choice means is left to the request's
    // button callbacks.
    const Action close = state.alerts[id] ? CloseAlert : CloseActivePopup;
    if (state.popups[id]) state.popups[id]->InitPopup(close, close);
  }
  state.isInitialized = true;
  ShowPendingPopups();
}

// Queued callbacks point into the scene that is going away.
void PopupManager::OnDestroy() { Shared() = {}; }

// Fails if no popup is found or if two share an ID. The alert layer must not lie below this
// object: its popups would then be found by both searches and count as duplicates.
bool PopupManager::LoadPopups() {
  auto found = Owner().GetAllInChildren<Popup>(Search::IncludeInactive);
  const auto alerted = alerts ? alerts->Owner().GetAllInChildren<Popup>(Search::IncludeInactive) : decltype(found){};
  for (const auto& popup : alerted) Shared().alerts[popup->popupID] = true;
  found.insert(found.end(), alerted.begin(), alerted.end());
  for (const auto& popup : found) {
    if (std::exchange(Shared().popups[popup->popupID], popup)) {
      Log::Error("Another popup of the same ID {} is already Initisialised! Popup Manager Initialisation failed!",
                 EnumName(popup->popupID));
      return false;
    }
  }
  return !found.empty();
}

void PopupManager::ShowOrEnqueuePopup(PopupInfo info, bool allowDuplicate) {
  State& state = Shared();
  const bool duplicate =
      IsPopupActive(info.popupID) || std::ranges::count(state.pendingPopups, info.popupID, &PopupInfo::popupID) > 0;
  if (duplicate && !allowDuplicate) return;
  if (state.alerts[info.popupID] && state.isInitialized) return ShowAlert(info);
  EnqueuePopup(std::move(info));
  // While the last popup is closing none is active, but the state is still PopupOpen, so the
  // request waits for the animation to end.
  if (state.currentPopupState == PopupState::Idle && state.isInitialized) ShowPendingPopups();
}

void PopupManager::EnqueuePopup(PopupInfo info) { Shared().pendingPopups.push_back(std::move(info)); }

// Opens at most one ordinary popup per call. Requests of an unknown kind are logged and skipped,
// so they cannot block those behind them.
void PopupManager::ShowPendingPopups() {
  State& state = Shared();
  if (PopupActive()) return;
  while (!state.pendingPopups.empty()) {
    // Moved out of the queue first, because listeners that run during the opening may change the
    // queue.
    const PopupInfo info = std::move(state.pendingPopups.front());
    state.pendingPopups.pop_front();
    const Ref<Popup> popup = state.popups[info.popupID];
    if (!popup) {
      Log::Error("Popup '{}' not found in the hierarchy", EnumName(info.popupID));
      continue;
    }
    // Asked for before the start, it takes no turn.
    if (state.alerts[info.popupID]) {
      ShowAlert(info);
      continue;
    }
    state.currentPopupState = PopupState::PopupOpen;
    // Set before the transition, so that a listener that closes the popup while it opens finds it
    // here.
    state.currentActivePopup = popup;
    SetDarkenator(info.showDarkenator.value_or(popup->showDarkenator));
    popup->TransitionPopupOn(info, ShowPendingPopups);
    return;
  }
  state.currentPopupState = PopupState::Idle;
  SetDarkenator(false);
}

void PopupManager::CloseActivePopup() {
  State& state = Shared();
  const Ref<Popup> popup = std::exchange(state.currentActivePopup, nullptr);
  if (!popup) return;
  popup->TransitionPopupOff();
  // The darkener stays on between popups unless the next request explicitly sets showDarkenator to
  // false. An unset value does not equal false, so the popup's own setting is applied only when it
  // opens.
  if (state.pendingPopups.empty() || state.pendingPopups.front().showDarkenator == false) SetDarkenator(false);
}

// The queue is cleared first, so the darkener fades along with the popup and nothing follows. An
// open alert stays.
void PopupManager::CancelAllPopups() {
  ClearPendingPopups();
  CloseActivePopup();
}

void PopupManager::CancelPopup(PopupIDs id) {
  // Precedes the closing, which looks at the front of the queue to decide about the darkener.
  std::erase_if(Shared().pendingPopups, [id](const PopupInfo& info) { return info.popupID == id; });
  if (OpenAlert() && OpenAlert()->popupID == id) return CloseAlert();
  if (PopupActive() && CurrentActivePopup()->popupID == id) CloseActivePopup();
}

void PopupManager::CloseAlert() {
  const Ref<Popup> alert = std::exchange(Shared().openAlert, nullptr);
  if (!alert) return;
  alert->TransitionPopupOff();
  SetDarkenator(AlertDarkenator(), false);
}

void PopupManager::ClearPendingPopups() { Shared().pendingPopups.clear(); }

Ref<Popup> PopupManager::CurrentActivePopup() { return Shared().currentActivePopup; }

Ref<Popup> PopupManager::OpenAlert() { return Shared().openAlert; }

bool PopupManager::IsPopupActive(PopupIDs id) {
  return (PopupActive() && CurrentActivePopup()->popupID == id) || (OpenAlert() && OpenAlert()->popupID == id);
}

int PopupManager::PendingPopupCount() { return static_cast<int>(Shared().pendingPopups.size()); }

bool PopupManager::PopupShowing() {
  const State& state = Shared();
  // A closing alert has already left openAlert, so each alert is asked whether it is still drawn.
  const auto alertShowing = [&state](PopupIDs id) { return state.alerts[id] && state.popups[id]->IsShowing(); };
  return state.currentPopupState == PopupState::PopupOpen || std::ranges::any_of(EnumValues<PopupIDs>(), alertShowing);
}

const EnumArray<PopupIDs, Ref<Popup>>& PopupManager::Popups() { return Shared().popups; }

}  // namespace game
