// The view of one kind of popup. Ask PopupManager to show it.
#pragma once

#include <vector>

#include "game/ui/panels/ui_entity.h"
#include "game/ui/popups/popup_info.h"

namespace game {

class UILocLabelBase;

// It lies below the PopupManager's object, and a component that fills its content goes on the same object.
// See UIEntity for what else that object needs. Any of the labels and the image may be absent.
class Popup : public UIEntity {
 public:
  // What a button does when a request has callbacks, but none for it.
  enum class NullActionBehaviours { ButtonStaysOn, ButtonTurnsOff };

  struct PopupButtonInfo {
    // Plain or a SuperButton. Whatever a builder has bound to it runs before the request's callback.
    Ref<Button> button;
    Ref<UILocLabelBase> buttonText{};
    NullActionBehaviours behaviourWhenNull = NullActionBehaviours::ButtonStaysOn;
  };

  const PopupIDs popupID;
  bool showDarkenator = true;
  // Raised at every opening, once the request's texts and image are in place.
  Event<> onPopupEnabledCallback;
  Ref<UILocLabelBase> titleText, bodyText;
  Ref<Image> popupImage;
  // In the order of a request's texts and callbacks; a corner close button comes last.
  std::vector<PopupButtonInfo> popupButtonInfo;

  explicit Popup(PopupIDs id) : popupID(id) {}

  // Both close the popup; for buttons that are not listed above.
  void DefaultConfirmed() const;
  void DefaultCancelled() const;

  // For the popup manager. InitPopup leaves it hidden.
  void InitPopup(Action defaultConfirmCallback, Action defaultCancelCallback);
  void TransitionPopupOn(const PopupInfo& info, Action popupDisabledCallback);
  void TransitionPopupOff();

 private:
  void OnTransitionStateExit(std::string_view state) override;
  void TransitionOffComplete();
  void AssignAllPopupInfo(const PopupInfo& info);
  void AssignPopupText(const PopupInfo& info);
  void AssignButtonEvents(const PopupInfo& info);
  void AssignButtonTexts(const PopupInfo& info);
  void OnButtonPressed(std::size_t index);

  std::vector<Action> buttonCallbacks_;
  Action onPopupDisabledCallback_, defaultConfirmCallback_, defaultCancelledCallback_;
};

}  // namespace game
