// Turns screens on and off, offs first, and keeps the history that the back key walks.
#include "game/ui/panels/panel_manager.h"

#include <fmt/ranges.h>

#include <set>

#include "engine/base/sequences.h"
#include "engine/scene/input.h"
#include "game/core/master_manager.h"
#include "game/ui/popups/popup_manager.h"
#include "game/ui/widgets/fullscreen_blocker.h"

namespace game {
namespace {

using PanelList = PanelManager::PanelList;
using Subscriptions = EnumArray<PanelID, Event<>>;

// In Disable, queued enables wait for the running offs; in Enable, they are deferred until the running ons are over.
enum class TransitionState { Idle, Disable, Enable };

// Collects requests to open and close panels and runs them in phases. EnablePanel and DisablePanel
// fill the pending lists, and TransitionAll starts the offs while the ons wait. Each finished off
// comes back through OnDisabledCallback, which begins the ons when the offs are over; each
// finished on comes back through TransitionOnCompleted, which replays the ons deferred meanwhile.
// All of it works on this one shared state, and Start must have filled the panels before a
// request, or Require throws.
struct State {
  EnumArray<PanelID, Ref<Panel>> panels;
  bool initialised = false;
  TransitionState transition = TransitionState::Idle;

  // What a restart clears.
  PanelList navigationHistory;
  Subscriptions onPreEnable, onPostEnable, onPreDisable, onDisable;
  PanelList pendingDisableRequests, pendingEnableRequests, pendingPostEnableRequests;
  int disablesAwaitingCompletion = 0;
  std::set<PanelID> currentEnablingPanels;
};

State& Shared() { return RunState<State>(); }

Panel& Require(PanelID id) {
  if (!PanelManager::PanelExists(id)) {
    throw std::logic_error(fmt::format("Panel '{}' not found in the hierarchy", EnumName(id)));
  }
  return *Shared().panels[id];
}

// A screen's fault must not leave a transition half made.
void Notify(const Subscriptions& subscriptions, PanelID id) {
  if (!MasterManager::Quitting()) Guard([&] { subscriptions[id].Raise(); });
}

void Subscribe(Event<>& event, Action callback, std::string_view kind) {
  if (!callback) Log::Error("The {} callback you tried to assign in Null!", kind);
  event.Subscribe(std::move(callback));
}

// Asks the panels themselves, so it also sees offs that disablesAwaitingCompletion does not count,
// such as those that ReturnToScreen starts.
bool AnyPanelDisabling() { return std::ranges::any_of(EnumValues<PanelID>(), PanelManager::IsPanelDisabling); }

bool InputIsTaken() { return PopupManager::PopupShowing() || FullscreenBlocker::Enabled(); }

// Does nothing for a panel that is already on, so such a panel is not added to the history a
// second time either.
void TransitionOn(PanelID id, bool instant) {
  Panel& panel = Require(id);
  if (panel.IsActive()) return;
  State& state = Shared();
  // The panel opens now, so all its deferred copies go; the list may hold the same id more than
  // once.
  std::erase(state.pendingPostEnableRequests, id);
  // Entered before the transition starts, because an instant one completes inside the call and
  // takes the id out again. Entered later, the id would stay and the enabling phase could not end.
  state.currentEnablingPanels.insert(id);
  Notify(state.onPreEnable, id);
  panel.TransitionPanelOn(instant, [](PanelID opened, bool) { Notify(Shared().onPostEnable, opened); });
  if (panel.addToNavigationHistory) PanelManager::AddToNavigationHistory(id);
}

// Starts those that are queued now. A pre-enable callback may cancel one of them, or queue more for later.
void StartQueuedEnables(bool instant) {
  PanelList& queue = Shared().pendingEnableRequests;
  // The loop walks a copy, since callbacks may change the queue and so invalidate its iterators.
  // With A and B queued, a callback of A that disables B takes B out of the queue, and the removal
  // below then fails and skips B.
  for (const PanelID id : PanelList(queue)) {
    if (PanelManager::RemoveFromQueue(queue, id)) TransitionOn(id, instant);
  }
}

// Ends the enabling phase once no panel is still opening, then replays what was deferred. It
// leaves a disabling phase alone, which CheckForPendingEnableTransitions ends.
void FinishEnablingIfDone() {
  State& state = Shared();
  if (state.transition == TransitionState::Disable || !state.currentEnablingPanels.empty()) return;
  // Must be Idle before the replay: in Enable, TransitionAll would defer the same requests again
  // and call back here without end.
  state.transition = TransitionState::Idle;
  if (state.pendingPostEnableRequests.empty()) return;
  PanelManager::TransitionMultiple({}, std::exchange(state.pendingPostEnableRequests, {}));
}

void BeginEnabling() {
  // Set before the first panel starts, so that an enable requested by a pre-enable callback is
  // deferred instead of starting a second round inside this one.
  Shared().transition = TransitionState::Enable;
  StartQueuedEnables(false);
  // Needed when nothing is left opening, for instance because callbacks cancelled the whole queue:
  // no completion would then come to end the phase.
  FinishEnablingIfDone();
}

void CheckForPendingEnableTransitions() {
  State& state = Shared();
  if (state.transition != TransitionState::Disable) return;
  // Either sign is enough to move on: the count has run out, or no panel is closing any more.
  if (state.disablesAwaitingCompletion > 0 && AnyPanelDisabling()) return;
  if (state.pendingEnableRequests.empty()) {
    state.transition = TransitionState::Idle;
  } else {
    BeginEnabling();
  }
}

void OnDisabledCallback(PanelID id, bool /*enabled*/) {
  State& state = Shared();
  // The instant offs of OpenInitialPanels finish before initialised is set, so they raise no
  // subscriptions and touch no count.
  if (!state.initialised || MasterManager::Quitting()) return;
  Notify(state.onDisable, id);
  // Offs that did not come through StartQueuedDisables also end here, hence the check that keeps
  // the count from falling below zero.
  if (state.disablesAwaitingCompletion > 0) --state.disablesAwaitingCompletion;
  CheckForPendingEnableTransitions();
}

void TransitionOff(PanelID id, bool instant) {
  Panel& panel = Require(id);
  State& state = Shared();
  // If this panel was still opening, its on will not complete now, and FinishEnablingIfDone would
  // wait for it.
  state.currentEnablingPanels.erase(id);
  // An overlay that closes over a screen leaves the history, or going back from the next overlay would reopen it.
  PanelList& history = state.navigationHistory;
  // With the history [MainMenu, Pause] and MainMenu still on, closing Pause leaves [MainMenu].
  // With MainMenu off, Pause stays in the list.
  if (history.size() >= 2 && history.back() == id && PanelManager::IsPanelEnabled(history[history.size() - 2])) {
    history.pop_back();
  }
  Notify(state.onPreDisable, id);
  panel.TransitionPanelOff(instant, OnDisabledCallback);
}

void StartQueuedDisables(bool instant) {
  State& state = Shared();
  // Taken out as a whole, so that requests made by callbacks land in an empty queue and wait for
  // the next TransitionAll.
  const PanelList queued = std::exchange(state.pendingDisableRequests, {});
  // Set before the loop, since an instant off completes and counts down inside TransitionOff.
  state.disablesAwaitingCompletion = static_cast<int>(queued.size());
  for (const PanelID id : queued) TransitionOff(id, instant);
}

void TransitionAll(bool instant) {
  State& state = Shared();
  if (instant) {
    StartQueuedDisables(true);
    // The ons run in the same call, whatever phase is under way. Enable stands in meanwhile so
    // that requests from callbacks are deferred; the earlier phase is then put back, unless a
    // callback has begun a disabling one.
    const TransitionState before = std::exchange(state.transition, TransitionState::Enable);
    StartQueuedEnables(true);
    if (state.transition != TransitionState::Disable) state.transition = before;
    FinishEnablingIfDone();
  } else if (!state.pendingDisableRequests.empty()) {
    state.transition = TransitionState::Disable;
    StartQueuedDisables(false);
  } else if (state.transition == TransitionState::Enable) {
    // The requests are copied and also stay in pendingEnableRequests, where the replay finds them
    // and starts them from Idle. While A opens, asking for B and then C makes the deferred list B,
    // B, C; the repeats do no harm, as QueueEnable keeps each id once.
    state.pendingPostEnableRequests.insert(state.pendingPostEnableRequests.end(), state.pendingEnableRequests.begin(),
                                           state.pendingEnableRequests.end());
    FinishEnablingIfDone();
  } else if (state.transition == TransitionState::Idle && !state.pendingEnableRequests.empty()) {
    BeginEnabling();
  }
  // With no off running, no completion will come to move things on.
  if (!AnyPanelDisabling()) CheckForPendingEnableTransitions();
}

// An id without a panel counts as not enabled and is passed over, which lets DisableAllPanels run
// through every id. QueueEnable throws for such an id.
void QueueDisable(PanelID id) {
  PanelList& queue = Shared().pendingDisableRequests;
  if (PanelManager::IsPanelEnabled(id) && !ArrayContains(queue, id)) queue.push_back(id);
}

void QueueEnable(PanelID id) {
  PanelList& queue = Shared().pendingEnableRequests;
  if (!Require(id).IsActive() && !ArrayContains(queue, id)) queue.push_back(id);
}

// Goes one level deep: the panels queued here do not bring in their own lists.
void HandleExtraPanels(PanelID panelEnabling) {
  const Panel& panel = Require(panelEnabling);
  std::ranges::for_each(panel.panelsToShow, QueueEnable);
  std::ranges::for_each(panel.panelsNotToShow, QueueDisable);
}

// Stops at the first panel from the back that is on, so closed screens further down stay as places
// to go back to.
void DropClosedPanelsFromHistory() {
  PanelList& history = Shared().navigationHistory;
  while (!history.empty() && !PanelManager::IsPanelEnabled(history.back())) history.pop_back();
}

}  // namespace

void PanelManager::OnCreate() {
  if (!instance) instance = this;
}

void PanelManager::Start() {
  if (!LoadPanels()) return;
  OpenInitialPanels();
  Shared().initialised = true;
}

bool PanelManager::LoadPanels() {
  State& state = Shared();
  // Cleared first because the duplicate check below reads this same array, and entries of an
  // earlier load would count as duplicates.
  state.panels = {};
  state.initialised = false;
  state.transition = TransitionState::Idle;
  for (const auto& panel : Owner().GetAllInChildren<Panel>(Search::IncludeInactive)) {
    if (PanelExists(panel->panelID)) {
      Log::Error("Another panel of the same ID {} is already Initisialised! Panel Manager Initialisation failed!",
                 EnumName(panel->panelID));
      return false;
    }
    state.panels[panel->panelID] = panel;
  }
  return true;
}

void PanelManager::OpenInitialPanels() {
  PanelList initial;
  for (const auto& panel : Panels().values) {
    if (!panel) continue;
    panel->InitEntity();
    const PanelID id = panel->panelID;
    // With initialPanels empty and fallbackPanel at MainMenu, MainMenu alone is picked; with
    // dontShowAnyInitial set, every panel is turned off at once.
    if (!dontShowAnyInitial && (initialPanels.empty() ? id == fallbackPanel : ArrayContains(initialPanels, id))) {
      initial.push_back(id);
    } else {
      TransitionOff(id, true);
    }
  }
  std::ranges::for_each(initial, QueueEnable);
  std::ranges::for_each(initial, HandleExtraPanels);
  TransitionAll(false);
}

void PanelManager::Update() {
  if (Input::KeyDown(Key::Back)) AndroidBackButton();
}

void PanelManager::EnablePanel(PanelID panel, bool instant, bool skipTransition) {
  Require(panel);
  State& state = Shared();
  if (RemoveFromQueue(state.pendingDisableRequests, panel) || IsPanelDisabling(panel)) {
    --state.disablesAwaitingCompletion;
  }
  // An instant request passes even when the panel is already queued, so it opens now instead of
  // waiting its turn. QueueEnable does not add it twice.
  if (IsPanelEnabled(panel) || (!instant && IsPanelPendingEnable(panel))) return;
  QueueEnable(panel);
  HandleExtraPanels(panel);
  if (!skipTransition) TransitionAll(instant);
}

void PanelManager::DisablePanel(PanelID panel, bool instant, bool skipTransition) {
  Require(panel);
  State& state = Shared();
  // The id leaves all the enable lists before the check below, so disabling a panel that is merely
  // waiting to open cancels that request and starts nothing.
  RemoveFromQueue(state.pendingEnableRequests, panel);
  std::erase(state.pendingPostEnableRequests, panel);
  state.currentEnablingPanels.erase(panel);
  if (!IsPanelEnabled(panel) || (!instant && ArrayContains(state.pendingDisableRequests, panel))) return;
  QueueDisable(panel);
  if (!skipTransition) TransitionAll(instant);
}

void PanelManager::EnableMultiple(const PanelList& toEnable) { TransitionMultiple({}, toEnable); }

void PanelManager::DisableMultiple(const PanelList& toDisable) { TransitionMultiple(toDisable, {}); }

void PanelManager::DisableAllPanels() {
  std::ranges::for_each(EnumValues<PanelID>(), QueueDisable);
  TransitionAll(false);
}

void PanelManager::SwitchToScreen(PanelID from, PanelID to) {
  // Both ids are checked before the phase changes, so a throw cannot leave the manager in Disable
  // with nothing to end it.
  Require(from);
  Require(to);
  // Matters when `from` is already off while other panels are opening: in Enable, `to` would be
  // deferred until they are done, but from Disable it starts as soon as no off is running.
  Shared().transition = TransitionState::Disable;
  TransitionMultiple({from}, {to});
  CheckForPendingEnableTransitions();
}

void PanelManager::TransitionMultiple(const PanelList& disableRequests, const PanelList& enableRequests) {
  // Offs are queued first, so a panel that is on and stands in both lists stays on: EnablePanel
  // takes it out of the disable queue again.
  for (const PanelID id : disableRequests) DisablePanel(id, false, true);
  for (const PanelID id : enableRequests) EnablePanel(id, false, true);
  TransitionAll(false);
}

void PanelManager::TransitionOnCompleted(PanelID panel) {
  Shared().currentEnablingPanels.erase(panel);
  FinishEnablingIfDone();
}

void PanelManager::RequireEveryPanel(SceneObject& root) {
  EnumArray<PanelID, bool> built;
  // Marked as built so that the ids without a screen of their own are not reported.
  for (const PanelID id : kPanelsNeverBuilt) built[id] = true;
  for (const auto& panel : root.GetAllInChildren<Panel>(Search::IncludeInactive)) built[panel->panelID] = true;
  std::vector<std::string_view> missing;
  for (const PanelID id : EnumValues<PanelID>()) {
    if (!built[id]) missing.push_back(EnumName(id));
  }
  if (missing.empty()) return;
  throw FatalError(
      fmt::format("No panel is built for PanelID {}: call its Build function in BuildPanels, in "
                  "src/game/scenes/interface.cpp, where the order of the lines is the drawing order",
                  fmt::join(missing, ", ")));
}

bool PanelManager::Initialised() { return Shared().initialised; }

const EnumArray<PanelID, Ref<Panel>>& PanelManager::Panels() { return Shared().panels; }

bool PanelManager::IsPanelEnabled(PanelID panel) { return PanelExists(panel) && Panels()[panel]->IsActive(); }

bool PanelManager::IsPanelEnabling(PanelID panel) {
  return PanelExists(panel) && Panels()[panel]->CurrentTransitionState() == Panel::TransitionState::Enable;
}

bool PanelManager::IsPanelDisabling(PanelID panel) {
  return PanelExists(panel) && Panels()[panel]->CurrentTransitionState() == Panel::TransitionState::Disable;
}

bool PanelManager::IsPanelPendingEnable(PanelID panel) { return ArrayContains(Shared().pendingEnableRequests, panel); }

PanelList PanelManager::FullyShownPanels() {
  PanelList shown;
  for (const auto& panel : Panels().values) {
    if (panel && panel->IsFullyShown()) shown.push_back(panel->panelID);
  }
  return shown;
}

bool PanelManager::IsCovered(PanelID panel) {
  const auto backToFront = instance->Owner().GetAllInChildren<Panel>();
  const auto self = std::ranges::find(backToFront, Panels()[panel]);
  // Only panels later in the list, which are drawn in front, can cover this one. A panel missing
  // from the list counts as not covered.
  return self != backToFront.end() && std::any_of(self + 1, backToFront.end(), [](const Ref<Panel>& other) {
           return other->addToNavigationHistory && other->IsShowing();
         });
}

bool PanelManager::BackPressedOn(PanelID panel) {
  return Input::KeyDown(Key::Back) && IsPanelEnabled(panel) && !InputIsTaken() && !IsCovered(panel);
}

void PanelManager::SubscribePreEnable(PanelID panel, Action callback) {
  Subscribe(Shared().onPreEnable[panel], std::move(callback), "Pre Enable");
}

void PanelManager::SubscribePostEnable(PanelID panel, Action callback) {
  Subscribe(Shared().onPostEnable[panel], std::move(callback), "Enable");
}

void PanelManager::SubscribePreDisable(PanelID panel, Action callback) {
  Subscribe(Shared().onPreDisable[panel], std::move(callback), "Pre Disable");
}

void PanelManager::SubscribeOnDisable(PanelID panel, Action callback) {
  Subscribe(Shared().onDisable[panel], std::move(callback), "Disable");
}

std::optional<PanelID> PanelManager::PreviousNavigationPanel() {
  const PanelList& history = Shared().navigationHistory;
  // This is the last entry, not the one before it: for [MainMenu, Settings] it answers Settings.
  return history.empty() ? std::nullopt : std::optional(history.back());
}

const PanelList& PanelManager::NavigationHistory() { return Shared().navigationHistory; }

void PanelManager::AddToNavigationHistory(PanelID panel) {
  // Prevents a repeat only at the end of the list: adding MainMenu to [MainMenu, Settings] gives
  // [MainMenu, Settings, MainMenu].
  if (PreviousNavigationPanel() != panel) Shared().navigationHistory.push_back(panel);
}

void PanelManager::ClearNavigationHistory() { Shared().navigationHistory.clear(); }

void PanelManager::CreateNavHistoryFromPanel(PanelID panel) { Shared().navigationHistory = {panel}; }

// From [MainMenu, Collection, CollectionDetails] with only the last on, both later entries are
// popped, and Collection pushes itself when it opens, which leaves [MainMenu, Collection]. If
// Collection is still on, it keeps its entry, because TransitionOn skips panels that are on.
void PanelManager::NavigateBack() {
  DropClosedPanelsFromHistory();
  PanelList& history = Shared().navigationHistory;
  if (history.size() < 2) return;
  const PanelID current = history.back();
  history.pop_back();
  const PanelID previous = history.back();
  // A panel that is off pushes itself again when it opens.
  if (!IsPanelEnabled(previous)) history.pop_back();
  SwitchToScreen(current, previous);
}

void PanelManager::ReturnToScreen(PanelID panel) {
  PanelList& history = Shared().navigationHistory;
  // If the fallback is not in the history either, the loop below empties the list and the fallback
  // becomes its first entry when it opens.
  if (!ArrayContains(history, panel)) panel = instance->fallbackPanel;
  while (!history.empty() && history.back() != panel) {
    const PanelID popped = history.back();
    history.pop_back();
    // These offs and the on below bypass the queues, so the goal starts to open without waiting
    // for the others to close.
    if (IsPanelEnabled(popped)) TransitionOff(popped, false);
  }
  TransitionOn(panel, false);
}

void PanelManager::AndroidBackButton() {
  // The key is ignored while a phase runs, so a quick second press cannot leave a screen that is
  // still opening.
  if (Shared().transition != TransitionState::Idle || InputIsTaken()) return;
  DropClosedPanelsFromHistory();
  const PanelList& history = Shared().navigationHistory;
  if (history.size() < 2) return;
  const Panel& top = Require(history.back());
  if (!top.allowAndroidBackButton) return;
  // A subscriber takes over the key entirely; the history is then left to it.
  if (top.OnAndroidBackButton.HasSubscribers()) {
    top.OnAndroidBackButton.Raise();
  } else {
    NavigateBack();
  }
}

bool PanelManager::RemoveFromQueue(PanelList& queue, PanelID toRemove) {
  const auto found = std::ranges::find(queue, toRemove);
  if (found == queue.end()) return false;
  queue.erase(found);
  return true;
}

void PanelManager::ClearStaticValues() {
  State& state = Shared();
  // What is not carried over below is cleared, the subscriptions included, so a new member of
  // State is reset by default. Panels and phase are kept, as Start does not have to run again for
  // them.
  State cleared;
  cleared.panels = state.panels;
  cleared.initialised = state.initialised;
  cleared.transition = state.transition;
  state = std::move(cleared);
}

}  // namespace game
