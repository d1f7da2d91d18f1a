// The toy that burrows at the start of a battle and comes up behind the enemy army.
#pragma once

#include "game/art/sound_names.h"
#include "game/battle/figures/animal.h"

namespace game {

class Toy_Ninja : public Animal {
 public:
  enum class FoxSpecialState { Digging, Waiting, Emerging };

  float burrowTime = 0, waitTime = 0, emergeTime = 0, distanceBehindEnemy = 0;
  float burrowDelayMin = 0, burrowDelayMax = 0.3f;
  Ref<SceneObject> exitFX, enterFX;

  // Where it will come up.
  Vec3 TargetPos() const { return targetPos_; }

  void Configure(const Data& perk) override;
  void Activate() override;
  void Deactivate() override;
  void UseSpecial() override;
  ClipNames UsedClipNames() const override { return Animal::UsedClipNames().AndPose(kChargingPose); }

 protected:
  void UpdateSpecial() override;
  void OnSpecialEnded() override;
  void CleanUp() override;
  bool KeepsStateOnRetarget() const override { return IsUsingSpecial(); }
  bool CanBeKnockedBack() const override { return !IsUsingSpecial() && Animal::CanBeKnockedBack(); }

  // How the journey looks: as each stage begins, at each of its steps, and once the figure is up again.
  virtual void ShowStageStart(FoxSpecialState stage);
  virtual void ShowStageStep(FoxSpecialState stage, float timer);
  virtual void ShowSurfaced();

  SoundName perkSound_ = "Perk_Ninja", emergeSound_ = "Perk_NinjaEmerge";

 private:
  void StartStage(FoxSpecialState stage);
  // Behind the enemy army, and clear of where the other burrowers will come up.
  Vec3 ChooseEmergingPoint() const;

  FoxSpecialState currentSpecialState_ = FoxSpecialState::Digging;
  Vec3 targetPos_;
  float timer_ = 0;
};

}  // namespace game
