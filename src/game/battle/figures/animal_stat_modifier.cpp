// A figure's timed buffs and debuffs.
#include "game/battle/figures/animal_stat_modifier.h"

#include "game/battle/figures/animal_fx_controller.h"

namespace game {

// Runs each modifier as a timer against its length and keeps its visual effect in step: Begin
// switches the effect on, and UpdateStatModifiers, which adds one frame's time per call, switches
// it off on expiry.
void AnimalStatModifier::Begin(Stat stat, bool buff, float amount, float length) {
  if (Of(stat, buff).Running()) return;
  Show(stat, buff, true);
  Of(stat, buff) = {0, length, amount};
  anyRunning_ = true;
}

void AnimalStatModifier::Show(Stat stat, bool buff, bool on) {
  if (fxController) fxController->ToggleModifierFX(stat, on, buff);
}

void AnimalStatModifier::UpdateStatModifiers() {
  // Set again below if a modifier was running, so an idle figure skips both loops.
  if (!std::exchange(anyRunning_, false)) return;
  for (const bool buff : {true, false}) {
    for (const Stat stat : EnumValues<Stat>()) {
      Modifier& modifier = Of(stat, buff);
      if (!modifier.Running()) continue;
      modifier.timer += Time::Delta();
      anyRunning_ = true;
      if (!modifier.Running()) Show(stat, buff, false);
    }
  }
}

void AnimalStatModifier::ResetTimers() {
  for (const Stat stat : EnumValues<Stat>()) {
    // Equal timer and length mean not running. The amounts stay, and effects stay on until
    // ResetPFX.
    buffs_[stat].timer = buffs_[stat].length = debuffs_[stat].timer = debuffs_[stat].length = 0;
  }
}

void AnimalStatModifier::ResetPFX() {
  for (const Stat stat : EnumValues<Stat>()) {
    Show(stat, true, false);
    Show(stat, false, false);
  }
}

}  // namespace game
