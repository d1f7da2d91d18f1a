// Shows popups one at a time, in the order in which they were asked for.
#include "game/ui/popups/popup_manager.h"

#include <deque>

#include "engine/animation/animator.h"

namespace game {
namespace {

// PopupOpen lasts until the last popup has finished closing.
enum class PopupState { Idle, PopupOpen };

struct State {
  EnumArray<PopupIDs, Ref<Popup>> popups;
  std::deque<PopupInfo> pendingPopups;
  Ref<Popup> currentActivePopup;
  PopupState currentPopupState = PopupState::Idle;
  bool isInitialized = false;
};

State& Shared() { return RunState<State>(); }

void SetDarkenator(bool on) {
  const Ref<Animator> darkenator = PopupManager::instance->popupDarkenator;
  if (!darkenator) return;
  const std::string_view now = darkenator->CurrentState();
  if (on != (now == ui_state::kOn || now == ui_state::kOnIdle)) darkenator->Play(on ? ui_state::kOn : ui_state::kOff);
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
  if (!LoadPopups()) return;
  for (const auto& popup : state.popups.values) {
    if (popup) popup->InitPopup(CloseActivePopup, CloseActivePopup);
  }
  state.isInitialized = true;
  ShowPendingPopups();
}

// Queued callbacks point into the scene that is going away.
void PopupManager::OnDestroy() { Shared() = {}; }

bool PopupManager::LoadPopups() {
  const auto found = Owner().GetAllInChildren<Popup>(Search::IncludeInactive);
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
  EnqueuePopup(std::move(info));
  if (state.currentPopupState == PopupState::Idle && state.isInitialized) ShowPendingPopups();
}

void PopupManager::EnqueuePopup(PopupInfo info) { Shared().pendingPopups.push_back(std::move(info)); }

void PopupManager::ShowPendingPopups() {
  State& state = Shared();
  if (PopupActive()) return;
  while (!state.pendingPopups.empty()) {
    const PopupInfo info = std::move(state.pendingPopups.front());
    state.pendingPopups.pop_front();
    const Ref<Popup> popup = state.popups[info.popupID];
    if (!popup) {
      Log::Error("Popup '{}' not found in the hierarchy", EnumName(info.popupID));
      continue;
    }
    state.currentPopupState = PopupState::PopupOpen;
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
  if (state.pendingPopups.empty() || state.pendingPopups.front().showDarkenator == false) SetDarkenator(false);
}

void PopupManager::CancelAllPopups() {
  ClearPendingPopups();
  CloseActivePopup();
}

void PopupManager::CancelPopup(PopupIDs id) {
  std::erase_if(Shared().pendingPopups, [id](const PopupInfo& info) { return info.popupID == id; });
  if (IsPopupActive(id)) CloseActivePopup();
}

void PopupManager::ClearPendingPopups() { Shared().pendingPopups.clear(); }

Ref<Popup> PopupManager::CurrentActivePopup() { return Shared().currentActivePopup; }

bool PopupManager::IsPopupActive(PopupIDs id) { return PopupActive() && CurrentActivePopup()->popupID == id; }

int PopupManager::PendingPopupCount() { return static_cast<int>(Shared().pendingPopups.size()); }

bool PopupManager::PopupShowing() { return Shared().currentPopupState == PopupState::PopupOpen; }

const EnumArray<PopupIDs, Ref<Popup>>& PopupManager::Popups() { return Shared().popups; }

}  // namespace game
