// The layer of alerts: popups that open at once over everything, sheets included, outside the queue of the others.
#pragma once

#include "game/core/execution_order.h"
#include "game/prelude.h"

namespace game {

// A root canvas of its own, above the sheets', with the alerts below it. PopupManager shows and closes them.
class AlertLayer : public Component {
 public:
  // Dims what lies below an open alert and takes the taps meant for it, with the four states of ui_state.
  Ref<Animator> darkenator;

  // The back key answers the open alert, and nothing below it.
  void Update() override;
  int ExecutionOrder() const override { return execution_order::kAlerts; }
};

}  // namespace game
