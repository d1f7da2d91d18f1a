// Relays numbered clip events.
#include "game/battle/effects/animation_event_relay.h"

#include "engine/animation/animator.h"
#include "engine/base/sequences.h"

namespace game {

// Hands each clip event's number first to the general event, then to the slot of that number,
// which exists once somebody has subscribed at or above it.
void AnimationEventRelay::OnCreate() {
  const auto animator = Owner().Get<Animator>();
  if (!animator) return;
  animator->onClipEvent.Subscribe(this, [this](const ClipEvent& event) {
    if (event.name == "RelayEvent") RelayEvent(event.argument);
  });
}

void AnimationEventRelay::RelayEvent(int index) {
  onTriggered.Raise(index);
  if (IsInRange(eventRelays_, index)) {
    eventRelays_[index].Raise();
  } else {
    Log::Warning("Event Relay index [{}] out of range!", index);
  }
}

void AnimationEventRelay::SubcribeToEvent(int index, Action action) {
  // A first subscription at index 1 makes slots 0 and 1, so event 0 then raises an empty slot
  // without a warning.
  if (index >= std::ssize(eventRelays_)) eventRelays_.resize(index + 1);
  eventRelays_.at(index).Subscribe(std::move(action));
}

}  // namespace game
