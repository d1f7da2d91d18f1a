// Toys whose perk answers a hit, or their own death.
#pragma once

#include "game/art/sound_names.h"
#include "game/battle/effects/fx_types.h"
#include "game/battle/figures/animal.h"

namespace game {

// Bursts when it dies, and stuns the enemies around it.
class Toy_BeanieBeast : public Animal {
 public:
  FXTypes onDeathFX = FXTypes::None;
  StunLevels stunLevel{};
  float stunRange = 0;

  void Configure(const Data& perk) override;
  void Die() override;
  void UseSpecial() override;

 protected:
  SoundName perkSound_ = "Perk_BeanieBeast";
};

// May answer a hit with a dance, after which its attackers look for someone else.
class Toy_PiggyBank : public Animal {
 public:
  float chanceToUsePerk = 0;

  void Configure(const Data& perk) override;
  void Damage(float amount, const Ref<Animal>& aggressor, AnimalTypes damageType) override;
  void UseSpecial() override;
  void Dance();
  ClipNames UsedClipNames() const override { return Animal::UsedClipNames().AndTrigger(perkTrigger_); }

 protected:
  void SubscribeAbility() override { BindPerk(Bind(*this, &Toy_PiggyBank::Dance)); }

  std::string_view perkTrigger_ = "Squeal";
  SoundName perkSound_ = "Perk_PiggyBank";
};

// Hits make it angry; angry enough, it stomps and knocks back every enemy around it.
class Toy_RoboDog : public Animal {
 public:
  float rageAmountAttackAdds = 0, rageToUseStomp = 0, stompRadius = 0;
  // Per second.
  float rageReductionRate = 0;
  Ref<SceneObject> stompFX;

  void Configure(const Data& perk) override;
  void Activate() override;
  void Damage(float amount, const Ref<Animal>& aggressor, AnimalTypes damageType) override;
  void UseSpecial() override;
  void Stomp();
  void Update() override;
  ClipNames UsedClipNames() const override { return Animal::UsedClipNames().AndTrigger(perkTrigger_); }

 protected:
  void SubscribeAbility() override { BindPerk(Bind(*this, &Toy_RoboDog::Stomp)); }

  std::string_view perkTrigger_ = "CyberStomp";
  SoundName perkSound_ = "Perk_RoboDog";

 private:
  float currentRage_ = 0;
};

}  // namespace game
