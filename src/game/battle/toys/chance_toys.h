// Toys that may replace an attack by a perk move, whose effect comes at the clip's perk event.
#pragma once

#include "game/art/sound_names.h"
#include "game/battle/figures/animal.h"

namespace game {

// Starts a perk move: counts it, sets its trigger and plays its sound, if it has one.
class PerkMoveToy : public Animal {
 public:
  void UseSpecial() override;
  ClipNames UsedClipNames() const override { return Animal::UsedClipNames().AndTrigger(perkTrigger_); }

 protected:
  PerkMoveToy(std::string_view trigger, SoundName sound) : perkTrigger_(trigger), perkSound_(sound) {}

  void AttackOrUseSpecial(bool special) { special ? UseSpecial() : Animal::StartAttack(); }

  std::string_view perkTrigger_;
  SoundName perkSound_;
};

// Hits every enemy around it.
class Toy_BlockyKnight : public PerkMoveToy {
 public:
  float chanceToThrash = 0, thrashRadius = 0;
  Ref<SceneObject> thrashFX;

  Toy_BlockyKnight() : PerkMoveToy("CavalryClash", "Perk_BlockyKnight") {}
  void Configure(const Data& perk) override;
  void Thrash();

 protected:
  void SubscribeAbility() override { BindPerk(Bind(*this, &Toy_BlockyKnight::Thrash)); }
  void StartAttack() override { AttackOrUseSpecial(RollPerkStrictly(chanceToThrash)); }
};

// Lands a much harder hit.
class Toy_CombatBot : public PerkMoveToy {
 public:
  float chanceToBleed = 0, bleedDamageMultiplier = 0;
  Ref<SceneObject> bleedFX;

  Toy_CombatBot() : PerkMoveToy("DoubleTap", "Perk_CombatBot") {}
  void Configure(const Data& perk) override;
  void BleedAnimal();

 protected:
  void SubscribeAbility() override { BindPerk(Bind(*this, &Toy_CombatBot::BleedAnimal)); }
  void StartAttack() override { AttackOrUseSpecial(RollPerk(chanceToBleed)); }

  bool restartsBleedFX_ = true;
};

// Weakens its target for a while.
class Toy_GreedyHippo : public PerkMoveToy {
 public:
  float chanceToRend = 0, debuffLength = 0, RendEffectMultiplier = 1;
  ModifiableAnimalStats statToDebuff{};
  Ref<SceneObject> rendFX;

  Toy_GreedyHippo() : PerkMoveToy("Chomp", "Perk_GreedyHippo") {}
  void Configure(const Data& perk) override;
  void Rend();

 protected:
  void SubscribeAbility() override { BindPerk(Bind(*this, &Toy_GreedyHippo::Rend)); }
  void StartAttack() override { AttackOrUseSpecial(RollPerk(chanceToRend)); }
};

// Stuns its target.
class Toy_MrPunchy : public PerkMoveToy {
 public:
  float chanceToStun = 0;
  StunLevels stunLevel{};
  Ref<SceneObject> stunFX;

  Toy_MrPunchy() : PerkMoveToy("Mash", "Perk_MrPunchy") {}
  void Configure(const Data& perk) override;
  void StunPunch();

 protected:
  void SubscribeAbility() override;
  void StartAttack() override { AttackOrUseSpecial(RollPerk(chanceToStun)); }
};

// Bites its target and heals.
class Toy_RCRacer : public PerkMoveToy {
 public:
  float chanceToChomp = 0, percentHealed = 0;
  // Whether the heal is a part of its full health, or else of its damage.
  bool basedOnHealth = false;
  // The heal effect flies from the target to its destination in this time.
  float healMoveTime = 0;
  Ref<SceneObject> chompFX, healFX, healFXDestination;

  Toy_RCRacer() : PerkMoveToy("Chomp", "Perk_RCRacer") {}
  void Configure(const Data& perk) override;
  void UseSpecial() override;
  void Deactivate() override;
  void Chomp();

 protected:
  void SubscribeAbility() override { BindPerk(Bind(*this, &Toy_RCRacer::Chomp)); }
  void StartAttack() override { AttackOrUseSpecial(RollPerkStrictly(chanceToChomp)); }

 private:
  Routine FlyHealEffect(Vec3 start);
  void EndChomp();

  RoutineHandle chompRoutine_;
};

}  // namespace game
