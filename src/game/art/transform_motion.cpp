// Components that keep their object pulsing, swivelling or turning.
#include "game/art/transform_motion.h"

#include "engine/base/data.h"
#include "engine/render/particle_system.h"

namespace game {
namespace {

// Apart from the game's generator, so that redecorating an area never changes a battle.
struct DecorationRandom : Generator {};

Generator& Dice() { return RunState<DecorationRandom>(); }

float RandomDegrees() { return static_cast<float>(Dice().Range(0, 360)); }

// Multiplying on the right turns the object about its own axes, on the left about the world's.
// Normalising stops rounding errors from building up over many frames of small turns.
void Rotate(SceneObject& object, Vec3 degrees, Space space) {
  if (space == Space::Self) {
    object.SetLocalRotation(glm::normalize(object.LocalRotation() * FromEuler(degrees)));
  } else {
    object.SetRotation(glm::normalize(FromEuler(degrees) * object.Rotation()));
  }
}

}  // namespace

void PulseScaler::Update() {
  progress_ += speed * Time::Delta();
  // Swings evenly about the original scale: from 1 with a `scaleMult` of 1.1, it runs between 0.9
  // and 1.1. All three axes head for the same size, so an uneven original scale is evened out at
  // the top.
  Owner().SetLocalScale(origScale_ + (scaleMult - origScale_) * std::sin(progress_));
}

void Read(const Data& data, PulseScaler& pulse) {
  data.Optional("speed", pulse.speed);
  data.Optional("scaleMult", pulse.scaleMult);
}

void RotateBackAndForth::OnEnable() {
  // Until the routine has taken a new pose, Update and OnDisable must leave the object alone, or
  // they would apply a pose from an earlier enabling.
  readyToSwivel_ = false;
  StartRoutine(TakeRestPose());
}

Routine RotateBackAndForth::TakeRestPose() {
  co_await WaitOneFrame();
  restPose_ = Owner().LocalRotation();
  // A random phase in radians, so that objects enabled together need not swing in step.
  currentValue_ = Dice().Range(0.f, swivelAmount);
  readyToSwivel_ = true;
}

void RotateBackAndForth::Update() {
  if (!readyToSwivel_) return;
  // Built from the rest pose each frame, not from the current rotation, so the swings never add
  // up.
  Owner().SetLocalRotation(AngleAxis(std::sin(currentValue_) * swivelAmount, kUp) * restPose_);
  currentValue_ += speed * Time::Delta();
}

void RotateBackAndForth::OnDisable() {
  // Otherwise every visit to the menu would lean a swaying plant further over.
  if (readyToSwivel_) Owner().SetLocalRotation(restPose_);
}

void Read(const Data& data, RotateBackAndForth& swivel) {
  data.Optional("speed", swivel.speed);
  data.Optional("swivelAmount", swivel.swivelAmount);
}

void Rotator::Start() {
  // The random angle scales `vector`, so a vector of (0, 1, 0) is offset about y alone.
  if (randomOffset) Rotate(Owner(), vector * RandomDegrees(), Space::Self);
}

void Rotator::Update() { Rotate(Owner(), vector * speed * Time::Delta(), space); }

void Read(const Data& data, Rotator& rotator) {
  data.Required("speed", rotator.speed);
  data.Required("vector", rotator.vector);
  data.Optional("randomOffset", rotator.randomOffset);
  data.Optional("space", rotator.space);
}

void RotatorRandom::OnCreate() {
  // Drawn once per object: the later jumps change its pose and speed, but not these rates.
  for (int axis = 0; axis < 3; ++axis) vector_[axis] = Dice().Range(minVector[axis], maxVector[axis]);
}

void RotatorRandom::OnEnable() {
  if (randomOffset) Jump();
  // Comes before the start below, so that enabling the object again never leaves two loops
  // jumping.
  StopAllRoutines();
  if (randomRotationDelay > 0) StartRoutine(JumpRepeatedly());
}

void RotatorRandom::Jump() {
  const Vec3 direction = Normalised(Dice().InsideUnitSphere());
  Rotate(Owner(), direction * RandomDegrees(), Space::Self);
}

Routine RotatorRandom::JumpRepeatedly() {
  while (true) {
    // The loop jumps before its first wait, so the first speed doesn't have to wait out a delay.
    speed_ = Dice().Range(minSpeed, maxSpeed);
    Jump();
    if (pfxTarget) pfxTarget->Play();
    co_await WaitSeconds(randomRotationDelay);
  }
}

void RotatorRandom::Update() { Rotate(Owner(), vector_ * speed_ * Time::Delta(), space); }

}  // namespace game
