// A figure's timed buffs and debuffs: one of each per stat, and a running one is neither replaced nor extended.
#pragma once

#include "game/battle/figures/figure_enums.h"

namespace game {

class AnimalFXController;

class AnimalStatModifier : public Component {
 public:
  using Stat = ModifiableAnimalStats;

  // May be missing.
  Ref<AnimalFXController> fxController;

  void SetBuff(Stat stat, float amount, float length) { Begin(stat, true, amount, length); }
  void SetDebuff(Stat stat, float amount, float length) { Begin(stat, false, amount, length); }
  void UpdateStatModifiers();
  void ResetTimers();
  void ResetPFX();

  bool HasAttackBuff() const { return buffs_[Stat::Attack].Running(); }
  bool HasAttackDebuff() const { return debuffs_[Stat::Attack].Running(); }
  bool HasMovementBuff() const { return buffs_[Stat::MoveSpeed].Running(); }
  bool HasMovementDebuff() const { return debuffs_[Stat::MoveSpeed].Running(); }
  bool HasAttackSpeedBuff() const { return buffs_[Stat::AttackSpeed].Running(); }
  bool HasAttackSpeedDebuff() const { return debuffs_[Stat::AttackSpeed].Running(); }
  // The stored amounts, running or not.
  float GetBuffAmount(Stat stat) const { return buffs_[stat].amount; }
  float GetDebuffAmount(Stat stat) const { return debuffs_[stat].amount; }
  // The product of the stat's running buff and debuff; 1 with neither.
  float Factor(Stat stat) const { return buffs_[stat].Factor() * debuffs_[stat].Factor(); }

 private:
  struct Modifier {
    float timer = 0, length = 0, amount = 0;

    bool Running() const { return timer < length; }
    float Factor() const { return Running() ? amount : 1; }
  };

  Modifier& Of(Stat stat, bool buff) { return buff ? buffs_[stat] : debuffs_[stat]; }
  void Begin(Stat stat, bool buff, float amount, float length);
  void Show(Stat stat, bool buff, bool on);

  EnumArray<Stat, Modifier> buffs_, debuffs_;
  bool anyRunning_ = false;
};

}  // namespace game
