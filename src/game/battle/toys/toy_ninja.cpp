// The burrow.
#include "game/battle/toys/toy_ninja.h"

#include "engine/base/data.h"
#include "engine/navigation/nav_agent.h"
#include "game/art/sound_names.h"
#include "game/battle/effects/effect_object.h"
#include "game/battle/figures/animal_mesh_container.h"
#include "game/battle/flow/battle_manager.h"
#include "game/core/master_manager.h"

namespace game {

// Takes the toy underground and brings it up behind the enemy army, in timed stages of digging,
// waiting and emerging. During the move the agent no longer drives the figure's position;
// designContainer is moved alone, and OnSpecialEnded brings the figure to it. DiggingAnimals is
// shared between toys, so that those underground together can choose separate points. An entry
// stays from UseSpecial until the special ends or CleanUp runs.
void Toy_Ninja::Configure(const Data& perk) {
  perk.Required("burrowTime", burrowTime);
  perk.Required("waitTime", waitTime);
  perk.Required("emergeTime", emergeTime);
  perk.Required("distanceBehindEnemy", distanceBehindEnemy);
  perk.Optional("burrowDelayMin", burrowDelayMin);
  perk.Optional("burrowDelayMax", burrowDelayMax);
  enterFX = AddPerkEffect(perk, "enterFX");
  exitFX = AddPerkEffect(perk, "exitFX");
}

void Toy_Ninja::Activate() {
  Animal::Activate();
  UseSpecialAfter(burrowDelayMin, burrowDelayMax);
}

void Toy_Ninja::Deactivate() {
  // Leaves the special before the base class deactivates the toy, so that it is not put away in
  // the middle of a burrow.
  if (IsUsingSpecial()) SetCurrentState(AnimalStates::Moving);
  Animal::Deactivate();
}

void Toy_Ninja::UseSpecial() {
  if (IsBoss()) return;
  Animal::UseSpecial();
  SetCurrentState(AnimalStates::UsingSpecial);
  // Listed before it has a point of its own, so others already see it as a digger; targetPos_ must
  // therefore hold a sensible value from the start.
  DiggingAnimals().emplace_back(this);
  SetTargetable(false);
  agent_->updatePosition = false;
  // Until it has chosen a point, the last battle's must not crowd the others.
  targetPos_ = Position();
  StartStage(FoxSpecialState::Digging);
  SetBool(kChargingPose, true);
  Audio::Play(perkSound_);
}

void Toy_Ninja::StartStage(FoxSpecialState stage) {
  currentSpecialState_ = stage;
  timer_ = 0;
  ShowStageStart(stage);
}

void Toy_Ninja::UpdateSpecial() {
  timer_ += Time::Delta();
  ShowStageStep(currentSpecialState_, timer_);
  switch (currentSpecialState_) {
    case FoxSpecialState::Digging:
      if (timer_ < burrowTime) return;
      // Chosen when digging ends, not when it starts, so it follows where the enemy army stands by
      // then.
      targetPos_ = ChooseEmergingPoint();
      // Keeps the visual at its present height; the chosen point supplies x and z.
      targetPos_.y = designContainer->Position().y;
      return StartStage(FoxSpecialState::Waiting);
    case FoxSpecialState::Waiting:
      if (timer_ < waitTime) return;
      // Moves the visual alone. The figure stays where it dug in until OnSpecialEnded.
      designContainer->SetPosition(targetPos_);
      if (targetAnimal_) designContainer->LookAt(targetAnimal_->Position());
      Audio::Play(emergeSound_);
      return StartStage(FoxSpecialState::Emerging);
    case FoxSpecialState::Emerging:
      if (timer_ < emergeTime) return;
      SetCurrentState(AnimalStates::Moving);
      return GetTarget();
  }
}

void Toy_Ninja::OnSpecialEnded() {
  // The removal doubles as a test: if this toy was not digging, there is nothing to undo, and a
  // second call does no harm.
  if (std::erase(DiggingAnimals(), Ref<Animal>(this)) == 0) return;
  // Read before the warp and the landing, either of which can shift the visual.
  const Vec3 position = designContainer->Position();
  agent_->updatePosition = true;
  // Takes x and z from the visual but the height from the figure, which stayed at ground level.
  agent_->Warp({position.x, Position().y, position.z});
  LandBody();
  designContainer->SetLocalRotation(kNoRotation);
  // The turn passes from the visual, whose own rotation was just cleared, to the figure as a
  // whole.
  if (targetAnimal_) Owner().LookAt(targetAnimal_->Position());
  SetBool(kChargingPose, false);
  SetTargetable(true);
  ShowSurfaced();
}

void Toy_Ninja::CleanUp() {
  Animal::CleanUp();
  // The list is shared, so an entry left here would go on blocking a spot for other toys.
  std::erase(DiggingAnimals(), Ref<Animal>(this));
}

void Toy_Ninja::ShowStageStart(FoxSpecialState stage) {
  if (stage == FoxSpecialState::Digging) Restart(enterFX);
  if (stage == FoxSpecialState::Emerging) Restart(exitFX);
}

void Toy_Ninja::ShowStageStep(FoxSpecialState stage, float /*timer*/) {
  if (stage == FoxSpecialState::Digging) meshContainer_->SetVisible(false);
}

void Toy_Ninja::ShowSurfaced() {
  Hide(enterFX);
  meshContainer_->SetVisible(true);
}

Vec3 Toy_Ninja::ChooseEmergingPoint() const {
  constexpr int kMostCorrections = 1000;
  constexpr float kGap = 0.1f;
  const BattleManager& battle = MasterManager::BattleManager();
  const Vec2 xBounds = battle.GetEnemyArmyXBounds(isPlayer);
  Vec3 point = battle.GetPointBehindEnemyArmy(isPlayer, distanceBehindEnemy);

  const List& diggers = DiggingAnimals();
  const auto clearance = [this](const Animal& other) { return AnimalRadius() + other.AnimalRadius(); };
  const auto isInTheWay = [&](const Ref<Animal>& digger) {
    const auto other = digger.As<Toy_Ninja>();
    // The toy is in the list itself and must not block its own point. The other's height is
    // zeroed, since targetPos_ holds the height of its visual.
    return other && other != this && glm::distance(point, other->targetPos_ * Vec3{1, 0, 1}) < clearance(*other);
  };
  // Indexed by place in diggers, which does not change during the search.
  std::vector<bool> metBefore(diggers.size());
  for (int corrections = 0; corrections < kMostCorrections; ++corrections) {
    const auto blocker = std::ranges::find_if(diggers, isInTheWay);
    if (blocker == diggers.end()) return point;
    const float room = clearance(**blocker);
    // Meeting the same one again means that the row is full.
    if (metBefore[blocker - diggers.begin()]) point.z += isPlayer ? room : -room;
    metBefore[blocker - diggers.begin()] = true;
    // Two toys of radius 0.5 that both want x = 2: the second moves by 1 + 0.1 to 3.1 and is
    // clear. Past the right bound it starts again from the left.
    point.x += room + kGap;
    if (point.x > xBounds.y) point.x = xBounds.x;
  }
  // The limit guarantees an end; the point returned then may still overlap another.
  Log::Error("Had to exit out of while loop");
  return point;
}

}  // namespace game
