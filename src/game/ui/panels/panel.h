// One screen, with its animated on and off transitions. Move between screens through PanelManager.
#pragma once

#include <functional>
#include <vector>

#include "game/ui/panels/panel_id.h"
#include "game/ui/panels/ui_entity.h"

namespace game {

// It lies below the PanelManager's object, and the screen's own component goes on the same object.
// See UIEntity for what else that object needs.
class Panel : public UIEntity {
 public:
  enum class TransitionState { Idle, Enable, Disable };
  // The flag is true for on.
  using CompleteCallback = std::function<void(PanelID, bool)>;

  const PanelID panelID;
  // Off for bars and toasts that lie over other screens.
  bool addToNavigationHistory = true;
  // Off for screens that read the back key themselves.
  bool allowAndroidBackButton = true;
  // With a subscriber, the back key raises this instead of going back in the history.
  Event<> OnAndroidBackButton;
  // Requested on, and off, whenever this panel is requested on.
  std::vector<PanelID> panelsToShow, panelsNotToShow;
  // Animated transitions set the state's name as a trigger instead of playing the state.
  bool usesAnimationTriggers = false;

  explicit Panel(PanelID id) : panelID(id) {}

  TransitionState CurrentTransitionState() const { return currentTransitionState_; }

  // For the panel manager. An instant transition completes inside the call.
  void TransitionPanelOn(bool instant, CompleteCallback completeCallback);
  void TransitionPanelOff(bool instant, CompleteCallback completeCallback);

 private:
  void PlayTransition(std::string_view state, bool instant);
  void OnTransitionStateExit(std::string_view state) override;
  void TransitionOnComplete();
  void TransitionOffComplete();

  TransitionState currentTransitionState_ = TransitionState::Idle;
  Event<PanelID, bool> transitionOnCompleteCallback_, transitionOffCompleteCallback_;
};

}  // namespace game
