// The species that have a toy's perk, but go about it in their own way.
#pragma once

#include "game/battle/species/legacy_animal.h"
#include "game/battle/toys/charging_toys.h"
#include "game/battle/toys/flying_toys.h"
#include "game/battle/toys/leaping_toys.h"
#include "game/battle/toys/ranged_toys.h"
#include "game/battle/toys/timed_toys.h"
#include "game/battle/toys/toy_ninja.h"

namespace game {

// Shows its laser cannon while it fires.
class Animal_Bear : public Legacy<Toy_Tankasaurus> {
 public:
  Ref<SceneObject> laserFX, laserAppearFX, laserFireFX;

  Animal_Bear() {
    perkSound_ = "Perk_BearLaserStart";
    laserSound_ = "Perk_BearLaserShoot";
  }
  void Configure(const Data& perk) override;
  void StartFiringLaser() override;
  void StopFiringLaser() override;

 protected:
  void ShowShot() override;
};

// Winds up on the spot, and must come within its plain reach.
class Animal_Boar : public Legacy<Toy_Barbarian> {
 public:
  Animal_Boar() {
    perkPose_ = kChargingPose;
    perkSound_ = "Perk_BoarStart";
    loopSound_ = "Perk_BoarLoop";
    endSound_ = "Perk_BoarEnd";
    idlesOnTheMenu_ = true;
  }
  void Configure(const Data& perk) override;
  void UseSpecial() override;

 protected:
  void StartRunning() override;
};

// Its wider range is no perk use for the missions.
class Animal_BomberBird : public Legacy<Toy_DinoMite> {
 public:
  Animal_BomberBird() {
    explosionSound_ = "Perk_BomberBird";
    explosionFX_ = FXTypes::None;
  }
  void Activate() override;
};

// Its spit has a sound.
class Animal_Camel : public Legacy<Toy_ArmyJet> {
 public:
  Animal_Camel() {
    PerkEvent("Spit", &Animal_Camel::Spit);
    PerkMove("BigAttack", "Perk_CamelGrunt");
  }
  void Spit() override;
};

// Moves its model through the ground, where the toy vanishes.
class Animal_Fox : public Legacy<Toy_Ninja> {
 public:
  // The mouth of the hole, and the surface above the buried model.
  Ref<SceneObject> burrowPos, dirtTrailPos;
  Ref<SceneObject> burrowFX, dirtTrailFX;
  // World height over the progress of coming up.
  Curve emergeCurve;

  Animal_Fox() {
    perkSound_ = "Perk_FoxBurrow";
    emergeSound_ = "Perk_FoxEmerge";
    idlesOnTheMenu_ = true;
  }
  void Configure(const Data& perk) override;
  // Stopped under ground, it comes up and, in a battle, looks for a target at once.
  void Deactivate() override;

 protected:
  void ShowStageStart(FoxSpecialState stage) override;
  void ShowStageStep(FoxSpecialState stage, float timer) override;
  void ShowSurfaced() override;

 private:
  Vec3 startPos_, emergingPos_;
};

// Chooses its prey silently, and does not mark it.
class Animal_Hawk : public Legacy<Toy_Helicopter> {
 public:
  Animal_Hawk() { Lacks(attackFX); }

 protected:
  void MarkTarget() override {}
};

// Shows its chomp at the bite.
class Animal_Hippo : public Legacy<Toy_RCRacer> {
 public:
  Animal_Hippo() {
    PerkEvent("Chomp", &Animal_Hippo::Chomp);
    PerkMove("BigAttack", "Perk_Hippo");
    Lacks(healFX);
    keepsEffectsWhenDisabled_ = true;
  }
  void Chomp();
};

// Is heard all through its run.
class Animal_Ostrich : public Legacy<Toy_Troll> {
 public:
  Animal_Ostrich() {
    perkSound_ = "Perk_OstrichStart";
    idlesOnTheMenu_ = true;
  }
  void UseSpecial() override;

 protected:
  void UpdateSpecial() override;
  void OnSpecialEnded() override;
  void CleanUp() override;
};

// Fires its volley on top of the ordinary shot.
class Animal_Panda : public Legacy<Toy_LizardLauncher> {
 public:
  Animal_Panda() { perkSound_ = "Perk_Panda"; }
  void Attack() override;
  void UseSpecial() override;
};

// Is heard from its wind-up to the end of its run.
class Animal_Rhino : public Legacy<Toy_CuteCruiser> {
 public:
  Animal_Rhino() {
    runSound_ = "Perk_BoarLoop";
    keepsEffectsWhenDisabled_ = true;
    idlesOnTheMenu_ = true;
  }
  void UseSpecial() override;

 protected:
  void StopRunning() override;
  void CleanUp() override;
};

// Its shadow hangs on a joint, which it holds under itself through a pounce.
class Animal_Tiger : public Legacy<Toy_WolfRider> {
 public:
  // May be missing.
  Ref<SceneObject> shadowJoint;

  Animal_Tiger() {
    PerkEvent<Toy_WolfRider>("Stun", &Animal_Tiger::Stun);
    biteTrigger_ = "BigAttack";
    perkSound_ = "Perk_TigerLaunch";
  }
  void Configure(const Data& perk) override;
  void Start() override;

 protected:
  void UpdateSpecial() override;
  void OnSpecialEnded() override;

 private:
  void HoldShadow() const;

  Vec3 cachedShadowOffset_;
};

// Squawks as it feeds.
class Animal_Vulture : public Legacy<Toy_Drone> {
 public:
  Animal_Vulture() { perkSound_ = "Perk_VultureFlesh"; }
  void UseSpecial() override;
};

}  // namespace game
