// Components that keep their object pulsing, swivelling or turning.
#pragma once

#include "game/prelude.h"

namespace game {

NAMED_ENUM(Space, World, Self)

class PulseScaler : public Component {
 public:
  // In radians a second.
  float speed = 5;
  // The scale at the top of the swing: a size, not a factor.
  float scaleMult = 1.1f;

  void Start() override { origScale_ = Owner().LocalScale(); }
  void Update() override;

 private:
  Vec3 origScale_{1};
  float progress_ = 0;
};

void Read(const Data& data, PulseScaler& pulse);

// Swivels about the parent's y axis, around the pose that the object has one frame after being enabled.
class RotateBackAndForth : public Component {
 public:
  // In radians a second.
  float speed = 1;
  // Degrees to either side.
  float swivelAmount = 10;

  void OnEnable() override;
  void Update() override;
  void OnDisable() override;

 private:
  Routine TakeRestPose();

  Quat restPose_ = kNoRotation;
  float currentValue_ = 0;
  bool readyToSwivel_ = false;
};

void Read(const Data& data, RotateBackAndForth& swivel);

class Rotator : public Component {
 public:
  float speed = 0;
  // Degrees a second about each axis, at speed 1.
  Vec3 vector{0};
  // Starts at a random point of its turn.
  bool randomOffset = false;
  Space space = Space::World;

  void Start() override;
  void Update() override;
};

void Read(const Data& data, Rotator& rotator);

// Jumps to a new pose and speed every `randomRotationDelay` seconds. Without a delay it never turns.
class RotatorRandom : public Component {
 public:
  float minSpeed = 0, maxSpeed = 0;
  Vec3 minVector{0}, maxVector{0};
  bool randomOffset = false;
  float randomRotationDelay = 0;
  Space space = Space::World;
  // Played at each jump, if there is one.
  Ref<ParticleSystem> pfxTarget;

  void OnCreate() override;
  void OnEnable() override;
  void Update() override;

 private:
  void Jump();
  Routine JumpRepeatedly();

  Vec3 vector_{0};
  float speed_ = 0;
};

}  // namespace game
