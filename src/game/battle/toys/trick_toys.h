// Toys that replace an attack by a trick whenever the moment is right.
#pragma once

#include "game/art/sound_names.h"
#include "game/battle/toys/chance_toys.h"

namespace game {

// Strikes twice at every attack: its clip raises the hit event two times.
class Toy_Chess : public PerkMoveToy {
 public:
  Ref<SceneObject> doubleAttackFX;

  Toy_Chess() : PerkMoveToy("Checkmate", "Perk_ChessPiece") {}
  void Configure(const Data& perk) override { doubleAttackFX = AddPerkEffect(perk, "doubleAttackFX"); }
  void UseSpecial() override;

 protected:
  void StartAttack() override { AttackOrUseSpecial(CanUsePerk()); }
};

// Its first attack of a battle knocks the target back and stuns it.
class Toy_Pony : public PerkMoveToy {
 public:
  StunLevels ramStunLevel{};
  Ref<SceneObject> ramFX;

  Toy_Pony() : PerkMoveToy("SparkleSprint", "Perk_Horse") {}
  void Configure(const Data& perk) override;
  void Activate() override;
  void Ram();

 protected:
  void SubscribeAbility() override { BindPerk(Bind(*this, &Toy_Pony::Ram)); }
  void StartAttack() override { AttackOrUseSpecial(CanUsePerk() && !std::exchange(hasRammed_, true)); }

 private:
  bool hasRammed_ = false;
};

// Also hits an enemy behind it, at any distance. The missions do not count this.
class Toy_MegaSaurus : public Animal {
 public:
  Ref<SceneObject> HorseKickFX;

  void Configure(const Data& perk) override { HorseKickFX = AddPerkEffect(perk, "HorseKickFX"); }
  void Activate() override;
  void HorseKick();
  ClipNames UsedClipNames() const override { return Animal::UsedClipNames().AndTrigger(perkTrigger_); }

 protected:
  void SubscribeAbility() override { BindPerk(Bind(*this, &Toy_MegaSaurus::HorseKick)); }
  void StartAttack() override;

  std::string_view perkTrigger_ = "MechaThrash";
  SoundName perkSound_ = "Perk_Megasaurus";

 private:
  Ref<Animal> opposingAnimal_;
};

// Hits twice as hard from behind. The missions do not count this.
class Toy_Overlord : public Animal {
 public:
  // Degrees between its own heading and the target's.
  float behindAngleTolerance = 0;
  Ref<SceneObject> doubleAttackFX;

  void Configure(const Data& perk) override;
  void BehindAttack();
  ClipNames UsedClipNames() const override { return Animal::UsedClipNames().AndTrigger(perkTrigger_); }

 protected:
  void SubscribeAbility() override { BindPerk(Bind(*this, &Toy_Overlord::BehindAttack)); }
  void StartAttack() override;

  std::string_view perkTrigger_ = "SliceDice";
  SoundName perkSound_ = "Perk_Overlord";
};

}  // namespace game
