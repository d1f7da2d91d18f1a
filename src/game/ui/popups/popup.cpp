// The view of one kind of popup.
#include "game/ui/popups/popup.h"

#include "engine/animation/animator.h"
#include "engine/canvas/image.h"
#include "game/ui/localisation/ui_loc_label_base.h"
#include "game/ui/widgets/super_button.h"

namespace game {
namespace {

// Fills a popup from a request, plays its animations and routes its buttons. The manager calls
// InitPopup once, then TransitionPopupOn and TransitionPopupOff for each showing. A button runs
// the request's callback and then the default cancel, through which the manager starts the
// closing. When the animator leaves "Off", the elements are switched off and the manager's
// callback lets the next popup open.
void ShowLiteral(UILocLabelBase& label, const std::string& text) {
  label.SetTextDirectly(text);
  label.Owner().SetActive(!text.empty());
}

}  // namespace

void Popup::InitPopup(Action defaultConfirmCallback, Action defaultCancelCallback) {
  InitEntity();
  defaultConfirmCallback_ = std::move(defaultConfirmCallback);
  defaultCancelledCallback_ = std::move(defaultCancelCallback);
  for (std::size_t i = 0; i < popupButtonInfo.size(); ++i) {
    if (popupButtonInfo[i].buttonText) popupButtonInfo[i].buttonText->isTranslated = true;
    // The button is bound to its index, so the order of popupButtonInfo must not change after
    // this.
    ActionOf(*popupButtonInfo[i].button).Subscribe(Bind(*this, &Popup::OnButtonPressed, i));
  }
  // Played before the toggle, which disables the animators.
  EntityAnimator().Play(ui_state::kOffIdle);
  ToggleEntityElements(false);
}

void Popup::DefaultConfirmed() const {
  if (IsActive() && defaultConfirmCallback_) defaultConfirmCallback_();
}

void Popup::DefaultCancelled() const {
  if (IsActive() && defaultCancelledCallback_) defaultCancelledCallback_();
}

// Presses during the closing animation are dropped. With callbacks {Quit, nullptr}, button 0 runs
// Quit and closes, while button 1 only closes. If the callback has already closed the popup,
// DefaultCancelled finds it inactive and does nothing.
void Popup::OnButtonPressed(std::size_t index) {
  if (!IsActive()) return;
  if (index < buttonCallbacks_.size() && buttonCallbacks_[index]) Guarded(buttonCallbacks_[index]);
  DefaultCancelled();
}

void Popup::TransitionPopupOn(const PopupInfo& info, Action popupDisabledCallback) {
  onPopupDisabledCallback_ = std::move(popupDisabledCallback);
  // Precedes the content, because it activates objectToggles and could bring back an object that
  // the request is about to hide.
  Show();
  AssignAllPopupInfo(info);
  Guarded([this] { onPopupEnabledCallback.Raise(); });
  // A listener of the event may have closed the popup already; playing "On" would then override
  // its "Off".
  if (IsActive()) EntityAnimator().Play(ui_state::kOn);
}

void Popup::TransitionPopupOff() {
  BeginHiding();
  EntityAnimator().Play(ui_state::kOff);
}

void Popup::OnTransitionStateExit(std::string_view state) {
  // A popup reopened while "Off" plays also leaves that state, but it is active again and must not
  // be hidden.
  if (state == ui_state::kOff && !IsActive()) TransitionOffComplete();
}

void Popup::TransitionOffComplete() {
  ToggleEntityElements(false);
  buttonCallbacks_.clear();
  // The member is emptied before the call, since the callback may show this same popup again and
  // store a new one. For the same reason the elements are hidden and the old button callbacks
  // cleared first.
  if (const Action callback = std::exchange(onPopupDisabledCallback_, {})) callback();
}

void Popup::AssignAllPopupInfo(const PopupInfo& info) {
  AssignPopupText(info);
  AssignButtonEvents(info);
  AssignButtonTexts(info);
  if (!popupImage) return;
  if (!info.popupImage.empty()) popupImage->sprite = info.popupImage;
  popupImage->Owner().SetActive(!info.popupImage.empty());
}

// A view serves many requests, so what one of them has hidden the next shows again, here and for the buttons.
void Popup::AssignPopupText(const PopupInfo& info) {
  if (titleText && info.titleLocID == LocIDs::None) {
    ShowLiteral(*titleText, info.popupTitleText);
  } else if (titleText) {
    titleText->SetNewLocID(info.titleLocID);
    titleText->Owner().SetActive(true);
  }
  if (bodyText && info.bodyLocID == LocIDs::None) {
    ShowLiteral(*bodyText, info.popupBodyText);
  } else if (bodyText) {
    bodyText->SetNewLocID(info.bodyLocID, info.subStrings);
    bodyText->Owner().SetActive(true);
  }
}

void Popup::AssignButtonEvents(const PopupInfo& info) {
  buttonCallbacks_ = info.buttonCallbacks;
  if (buttonCallbacks_.empty()) return;
  if (std::ranges::all_of(buttonCallbacks_, [](const Action& callback) { return !callback; })) {
    Log::Error(
        "Popup: {} has been given all null actions. Ensure at least one action is valid or have no actions at all!",
        EnumName(popupID));
    return;
  }
  if (buttonCallbacks_.size() > popupButtonInfo.size()) {
    Log::Error("Popup: {} has too many actions for assigned buttons. Ensure you have Buttons to assign to!",
               EnumName(popupID));
  }
  // Pads with null or cuts the surplus, so that each button has an entry. With three buttons and
  // one callback, the last two get null: they are hidden under ButtonTurnsOff, and under
  // ButtonStaysOn they are shown and only close the popup.
  buttonCallbacks_.resize(popupButtonInfo.size());
  for (std::size_t i = 0; i < popupButtonInfo.size(); ++i) {
    const PopupButtonInfo& entry = popupButtonInfo[i];
    const bool turnsOff = entry.behaviourWhenNull == NullActionBehaviours::ButtonTurnsOff;
    if (turnsOff || !buttonCallbacks_[i]) entry.button->Owner().SetActive(!turnsOff || buttonCallbacks_[i]);
  }
}

void Popup::AssignButtonTexts(const PopupInfo& info) {
  const auto& texts = info.buttonTexts;
  // A request that does not mention buttonTexts still carries Confirm_Ok, so it relabels the first
  // button and leaves the others.
  if (texts.empty()) return;
  if (std::ranges::count(texts, LocIDs::None) == std::ssize(texts)) {
    Log::Info("Popup: {} has all empty LocID's. Ensure at least one LocID is valid!", EnumName(popupID));
    return;
  }
  for (std::size_t i = 0; i < texts.size(); ++i) {
    if (i == popupButtonInfo.size()) {
      Log::Info("Popup: {} has too many LocID's for assigned button texts. Ensure you have texts to assign to!",
                EnumName(popupID));
      return;
    }
    const auto& label = popupButtonInfo[i].buttonText;
    if (!label) continue;
    if (i < info.buttonSubStrings.size()) label->SetSubstituteStrings(info.buttonSubStrings[i], false);
    label->SetNewLocID(texts[i]);
  }
}

}  // namespace game
