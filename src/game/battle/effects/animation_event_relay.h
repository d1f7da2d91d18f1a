// Turns the numbered "RelayEvent" events of the animator on its object into calls.
#pragma once

#include "game/prelude.h"

namespace game {

class AnimationEventRelay : public Component {
 public:
  // What a figure's clips raise.
  static constexpr int kHitEvent = 0;
  static constexpr int kPerkEvent = 1;

  // Hears every index.
  Event<int> onTriggered;

  void RelayEvent(int index);
  void SubcribeToEvent(int index, Action action);

  void OnCreate() override;

 private:
  std::vector<Event<>> eventRelays_;
};

}  // namespace game
