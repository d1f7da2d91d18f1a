// Toys that leave the ground. Only the visual rises: the figure itself stays on the navigation mesh.
#pragma once

#include "game/art/sound_names.h"
#include "game/battle/figures/animal.h"

namespace game {

class LeapingToy : public Animal {
 public:
  // Height over the leap's progress.
  Curve jumpCurve;

  void Configure(const Data& perk) override;

 protected:
  void OnSpecialEnded() override { LandBody(); }
  void CleanUp() override;
};

// Jumps up to strike a flying target.
class Toy_BlockyMan : public LeapingToy {
 public:
  enum class CatPerkStates { Prejump, Jumping, Attacking, Falling };

  float timeForPrejump = 0, timeToRise = 0, timeInAir = 0, timeToFall = 0;
  Ref<SceneObject> attackPFX;

  void Configure(const Data& perk) override;
  void UseSpecial() override;

 protected:
  void StartAttack() override;
  void UpdateSpecial() override;
  Ref<Animal> FindTarget() override;
  bool KeepsStateOnRetarget() const override { return IsUsingSpecial(); }

  SoundName perkSound_ = "Perk_BlockyMan";

 private:
  void StartStage(CatPerkStates stage);

  CatPerkStates currentSpecialState_ = CatPerkStates::Prejump;
  float perkStateTimer_ = 0;
};

// Pounces on a target that is out of reach, and stuns it with a bite.
class Toy_WolfRider : public LeapingToy {
 public:
  StunLevels stunLevel{};
  float pounceSpeed = 8, pounceAccel = 8, pounceWaitTime = 8, specialCooldown = 3;
  float pounceDelayMin = 0, pounceDelayMax = 0.3f;
  Ref<SceneObject> stunFX;

  void Configure(const Data& perk) override;
  void Activate() override;
  void Deactivate() override;
  void UseSpecial() override;
  // The bite's moment.
  void Stun();
  using Animal::Stun;
  void Start() override;
  void Update() override;
  ClipNames UsedClipNames() const override {
    return Animal::UsedClipNames().AndTrigger(biteTrigger_).AndPose(kChargingPose);
  }

 protected:
  void SubscribeAbility() override {
    BindPerk([this] { Stun(); });
  }
  void Move() override;
  void UpdateSpecial() override;
  void OnSpecialEnded() override;

  std::string_view biteTrigger_ = "Hunt";
  SoundName perkSound_ = "Perk_WolfRider";

 private:
  void Bite();
  void ResetAgent();
  Routine TigerPounceAudio();

  bool isBiting_ = false;
  float startingDistance_ = 0, coolDownTimer_ = 0, waitTimer_ = 0;
  float cachedAccel_ = 8, cachedAngularSpeed_ = 8;
};

// May dodge a hit by leaping towards -z, whichever side it is on.
class Toy_FairyPrincess : public LeapingToy {
 public:
  float chanceToRetreat = 0, retreatDistance = 0, timeForRetreat = 0;
  // A factor on the speed over the leap's progress.
  Curve retreatCurve;
  Ref<SceneObject> jumpFX;

  void Configure(const Data& perk) override;
  void Damage(float amount, const Ref<Animal>& aggressor, AnimalTypes damageType) override;
  void UseSpecial() override;

 protected:
  void UpdateSpecial() override;

  SoundName perkSound_ = "Perk_FairyPrincess";

 private:
  float currentDistance_ = 0;
};

}  // namespace game
