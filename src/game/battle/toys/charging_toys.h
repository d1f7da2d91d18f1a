// Toys that open a battle by rushing at the enemy. Nothing can hurt them on the way.
#pragma once

#include "game/art/sound_names.h"
#include "game/battle/figures/animal.h"

namespace game {

// Winds up, rushes its target and knocks it back.
class Toy_Barbarian : public Animal {
 public:
  enum class BoarSpecialState { ChargeUp, Running, Hit };

  float chargeRunSpeed = 0, chargeupLength = 0;
  float chargeDelayMin = 0.1f, chargeDelayMax = 0.2f;
  // A factor on the reach of the charge's hit.
  float chargeFinalAttackRangeModifier = 1.2f;
  Ref<SceneObject> rushFx;

  void Configure(const Data& perk) override;
  void Activate() override;
  void UseSpecial() override;
  ClipNames UsedClipNames() const override { return Animal::UsedClipNames().AndPose(perkPose_); }

 protected:
  void UpdateSpecial() override;
  void OnSpecialEnded() override;
  void CleanUp() override;
  bool KeepsStateOnRetarget() const override { return currentSpecialState_ == BoarSpecialState::ChargeUp; }
  virtual void StartRunning();

  std::string_view perkPose_ = "SwordDash";
  SoundName perkSound_ = "Perk_Barbarian", loopSound_ = "Perk_BarbarianLoop", endSound_ = "Perk_BarbarianEnd";

 private:
  BoarSpecialState currentSpecialState_ = BoarSpecialState::ChargeUp;
  float specialTimer_ = 0;
};

// Revs up, then drives for a while through every enemy in its way.
class Toy_CuteCruiser : public Animal {
 public:
  enum class RhinoSpecialState { ChargeUp, Running, None };

  float chargeRunSpeed = 0, chargeupLength = 0, runningLength = 0;
  // The reach of the run.
  float knockBackDistance = 0;
  float chargeDelayMin = 0, chargeDelayMax = 0.3f;
  Ref<SceneObject> rushFx;

  void Configure(const Data& perk) override;
  void Activate() override;
  void UseSpecial() override;
  void Update() override;
  ClipNames UsedClipNames() const override { return Animal::UsedClipNames().AndPose(kChargingPose); }

 protected:
  bool KeepsStateOnRetarget() const override { return currentSpecialState_ == RhinoSpecialState::ChargeUp; }
  virtual void StartRunning();
  virtual void StopRunning();

  SoundName runSound_ = "Perk_CuteCruiser";

 private:
  void RunInto(Animal& enemy);

  RhinoSpecialState currentSpecialState_ = RhinoSpecialState::None;
  List animalsHitSoFar_;
  float specialTimer_ = 0;
};

// Sprints at its target and hits it on arrival.
class Toy_Troll : public Animal {
 public:
  float chargeRunSpeed = 0;
  float rushDelayMin = 0, rushDelayMax = 0.3f;
  Ref<SceneObject> rushFx;

  void Configure(const Data& perk) override;
  void Activate() override;
  void UseSpecial() override;
  ClipNames UsedClipNames() const override { return Animal::UsedClipNames().AndPose(kChargingPose); }

 protected:
  void UpdateSpecial() override;
  void OnSpecialEnded() override;
  bool KeepsStateOnRetarget() const override { return isRunning_; }

  SoundName perkSound_ = "Perk_HopGoblen";

 private:
  // Stays set after the first rush.
  bool isRunning_ = false;
  float rushTimer_ = 0;
};

}  // namespace game
