// Toys whose perk runs on a clock. A pause only holds the clock.
#pragma once

#include "game/art/sound_names.h"
#include "game/battle/figures/animal_ranged.h"
#include "game/battle/toys/chance_toys.h"

namespace game {

// Opens the battle with a missile that stuns.
class Toy_ArmyJet : public PerkMoveToy, public Launcher {
 public:
  StunLevels projectileStunLevel{};
  float spitDelayMin = 0, spitDelayMax = 0.3f;

  Toy_ArmyJet() : PerkMoveToy("MissileStrike", "Perk_ArmyJet") {}
  void Configure(const Data& perk) override;
  void Activate() override;
  void UseSpecial() override;
  virtual void Spit();

 protected:
  void SubscribeAbility() override { BindPerk(Bind(*this, &Toy_ArmyJet::Spit)); }
};

// Starts its perk move once a period. A pooled copy begins its next battle with the time that it had left.
class PeriodicToy : public PerkMoveToy {
 public:
  void Update() override;

 protected:
  PeriodicToy(std::string_view trigger, SoundName momentSound) : PerkMoveToy(trigger, {}), momentSound_(momentSound) {}
  virtual float Period() const = 0;

  // Plays at the move's perk event, not at its start.
  SoundName momentSound_;

 private:
  float timer_ = 0;
};

// Stuns every enemy around it.
class Toy_ChipperChimp : public PeriodicToy {
 public:
  float honkTime = 0, honkRadius = 0;
  StunLevels honkStunLevel{};
  Ref<SceneObject> honkFX;

  Toy_ChipperChimp() : PeriodicToy("CymbalSmash", "Perk_ChipperChimp") {}
  void Configure(const Data& perk) override;
  void Honk();

 protected:
  void SubscribeAbility() override { BindPerk(Bind(*this, &Toy_ChipperChimp::Honk)); }
  float Period() const override { return honkTime; }
};

// Buffs the friends around it.
class Toy_LoveBear : public PeriodicToy {
 public:
  float barkTime = 0, barkRadius = 0, barkEffectLength = 0, barkEffectMultiplier = 1;
  ModifiableAnimalStats barkEffect{};
  Ref<SceneObject> barkFX;

  Toy_LoveBear() : PeriodicToy("FriendshipBeam", "Perk_LoveBear") {}
  void Configure(const Data& perk) override;
  void Bark();

 protected:
  void SubscribeAbility() override { BindPerk(Bind(*this, &Toy_LoveBear::Bark)); }
  float Period() const override { return barkTime; }
};

// Draws a nearby enemy's blows onto itself.
class Toy_RescueRacer : public Animal {
 public:
  float perkRadius = 0, perkRepeatTime = 0;
  Ref<SceneObject> sirenPFX;

  void Configure(const Data& perk) override;
  void Activate() override;
  void Deactivate() override;
  void UseSpecial() override;
  void Taunt();
  ClipNames UsedClipNames() const override { return Animal::UsedClipNames().AndTrigger(perkTrigger_); }

 protected:
  void SubscribeAbility() override { BindPerk(Bind(*this, &Toy_RescueRacer::Taunt)); }

  std::string_view perkTrigger_ = "Siren";
  SoundName perkSound_ = "Perk_RescueRacer";

 private:
  Ref<Animal> nearbyAnimal_;
};

// Fires a laser at a random enemy every so often, whatever else it is doing.
class Toy_Tankasaurus : public Animal, public Launcher {
 public:
  float timeBetweenShotsMin = 0, timeBetweenShotsMax = 0;
  // By rank - 1. Ranks past the table use its last entry.
  std::vector<float> baseLaserDamages;

  void Configure(const Data& perk) override;
  void Activate() override;
  void UseSpecial() override;
  virtual void StartFiringLaser() { isFiringLaser_ = true; }
  virtual void StopFiringLaser() { isFiringLaser_ = false; }
  void Update() override;

 protected:
  // After a shot has left.
  virtual void ShowShot();

  SoundName perkSound_ = "Perk_Tanksaurus", laserSound_ = "Perk_TanksaurusLaser";

 private:
  void Reload();

  float fireTimer_ = 0, timeBetweenShots_ = 0;
  bool isFiringLaser_ = false;
};

}  // namespace game
