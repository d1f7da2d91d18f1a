// What each perk must be seen to do, and the battles that bring it out.
#include "support/perk_trials.h"

#include "engine/base/type_name.h"

#include "game/battle/figures/animal_prefab_container.h"
#include "game/battle/figures/animal_stat_modifier.h"
#include "game/battle/flow/battle_manager.h"
#include "game/battle/projectiles/projectile_pool.h"
#include "game/core/master_manager.h"

namespace game {
namespace {

// Stages one small battle for each kind and watches, frame by frame, for the sign that its perk
// worked. The table pairs a kind with the sound its perk plays, a test on the scene and, for some,
// a step that brings the perk about. PerkTakesEffect sets up the scene, refreshes its measurements
// each frame and asks the table's test; RunTrials repeats that on a reused copy and after whole
// battles. The toy remembered from the last staged scene links these steps.
bool AnyStunned(const Scene& s) { return s.near.IsStunned() || s.other.IsStunned(); }
bool AnyThrown(const Scene& s) { return s.near.IsGettingKnockedBack() || s.other.IsGettingKnockedBack(); }
// Goes with Wound, which leaves a tenth of full health: of 500, the toy is cut to 50 and must
// climb above 100. Without the wound a toy at full health would pass at once.
bool IsHealed(const Scene& s) { return s.toy.health > 0.2f * s.toy.maxHealth; }
void Kill(Scene& s) { s.toy.Die(); }
void Wound(Scene& s) { s.toy.health = 0.1f * s.toy.maxHealth; }
// Strikes the toy thirty times in one call with a damage of zero, for perks that answer being hit.
void Pester(Scene& s) {
  for (int hit = 0; hit < 30; ++hit) s.toy.Damage(0, s.near, AnimalTypes::Meelee);
}

// An entry with no fourth member leaves `provoke` null, and its effect then counts from the first
// frame. The sound must match the name under which it is counted in `timesPlayed`.
const Perk kPerks[] = {
    {Animals::Boar, "Perk_BarbarianEnd", AnyThrown},
    {Animals::Rhino, "Perk_CuteCruiser", [](auto& s) { return AnyThrown(s) && IsHurt(s.near); }},
    {Animals::Fox, "Perk_NinjaEmerge", [](auto& s) { return s.toy.Position().z > s.other.Position().z + 1; }},
    {Animals::Cat, "Perk_BlockyMan", [](auto& s) { return IsAloft(s.toy) && IsHurt(s.flyer); },
     [](auto& s) {
       // With both nearer enemies dead, the flyer is the one enemy left to attack.
       s.near.Die();
       s.other.Die();
     }},
    {Animals::Tiger, "Perk_TigerBite", [](auto& s) { return s.near.IsStunned() && IsHurt(s.near); }},
    {Animals::Ostrich, "Perk_HopGoblen", [](auto& s) { return s.toy.IsUsingSpecial() && s.toy.Position().z > -1; }},
    {Animals::Deer, "Perk_FairyPrincess", [](auto& s) { return IsAloft(s.toy); }, Pester},
    {Animals::Camel, "Perk_ArmyJet", AnyStunned},
    {Animals::Buffalo, "Perk_BeanieBeast", AnyStunned, Kill},
    {Animals::Giraffe, "Perk_BlockyKnight", [](auto& s) { return IsHurt(s.near) && IsHurt(s.other); }},
    {Animals::Chicken, "Perk_ChessPiece", [](auto& s) { return s.struckTwice; }},
    {Animals::Goose, "Perk_ChipperChimp", AnyStunned},
    {Animals::Lion, "Perk_CombatBot", [](auto& s) { return s.blow > 2; }},
    {Animals::Wolf, "Perk_GreedyHippo", [](auto& s) { return s.near.statModifier->HasAttackDebuff() && s.blow > 0; }},
    {Animals::Dog, "Perk_LoveBear",
     [](auto& s) { return s.ally.statModifier->HasAttackBuff() && !s.toy.statModifier->HasAttackBuff(); }},
    {Animals::Horse, "Perk_Megasaurus", [](auto& s) { return IsHurt(s.flyer); },
     [](auto& s) {
       // The flyer starts far up the field at z 9; this brings it to six units behind the toy's
       // back.
       s.flyer.ChangePosition(s.toy.Position() - 6.f * s.toy.Owner().Forward());
       s.flyer.Stun(10);
     }},
    {Animals::Kangaroo, "Perk_MrPunchy", [](auto& s) { return s.near.IsStunned() && s.blow > 0; }},
    {Animals::Panther, "Perk_Overlord", [](auto& s) { return s.blow > 1.9f; },
     [](auto& s) {
       // Turned the same way as the toy, the nearest enemy shows its back to a toy that faces it.
       // The blow must then take more than 1.9 times the toy's damage.
       s.near.Stun(10);
       s.near.Owner().SetRotation(s.toy.Owner().Rotation());
     }},
    {Animals::Peacock, "Perk_PiggyBank", [](auto& s) { return s.near.TargetAnimal() == &s.ally; }, Pester},
    {Animals::Ram, "Perk_Horse", [](auto& s) { return s.near.IsStunned() && IsHurt(s.near); }},
    {Animals::Hippo, "Perk_RCRacer", IsHealed, Wound},
    {Animals::Llama, "Perk_RescueRacer", [](auto& s) { return s.near.TargetAnimal() == &s.toy; },
     [](auto& s) {
       // The effect is that this enemy targets the toy, so it is first set on the ally. Otherwise
       // the test could pass on a target chosen before the perk.
       s.near.Stun(2);
       s.near.SetTargetAnimal(s.ally);
       s.toy.SetTargetAnimal(s.other);
     }},
    {Animals::Elephant, "Perk_RoboDog", AnyThrown, Pester},
    {Animals::Bear, "Perk_TanksaurusLaser", [](auto& s) { return s.shotsInFlight > 0; }},
    {Animals::Squirrel, "Perk_ArmySquad", [](auto& s) { return s.struckTwice; }},
    {Animals::Gorilla, "Ranged_Tank", [](auto& s) { return AnyStunned(s) && IsHurt(s.near) && IsHurt(s.other); }},
    {Animals::Monkey, "Perk_CombatJoe", [](auto& s) { return s.toy.Dead() && s.blow > 0 && s.blow < 0.1f; },
     [](auto& s) {
       // The toy dies on top of the enemy. With a damage of 10, a loss of 0.5 is a blow of 0.05
       // and passes, while an ordinary blow of 1 is too large to count.
       s.toy.ChangePosition(s.near.Position());
       s.toy.Die();
     }},
    {Animals::Panda, "Perk_LaserLizard", [](auto& s) { return s.shotsInFlight >= 3; }},
    {Animals::Birds, "Perk_DinomiteExplode",
     [](auto& s) { return s.toy.Dead() && (IsHurt(s.near) || IsHurt(s.other)); }},
    {Animals::Vulture, "Perk_Drones", IsHealed,
     [](auto& s) {
       // The toy must have a target by now. Half a point of health leaves that target to fall to
       // the next blow of 10, and the toy's own wound gives the healing room to show.
       Wound(s);
       s.toy.TargetAnimal()->health = 0.5f;
     }},
    {Animals::Hawk, "Perk_Helicopter", [](auto& s) { return IsHurt(s.flyer) && !IsHurt(s.near); }},
};

}  // namespace

std::span<const Perk> EveryPerk() { return kPerks; }

// Counts the projectiles among the children of the pool's own object.
int ShotsInFlight() {
  return static_cast<int>(ProjectilePool::Instance().Owner().GetAllInChildren<Projectile>().size());
}

// Returns whether, within 40 seconds, the sound has been played and the effect is seen in the same
// battle. The arena is left as it stands, so the caller must clear it before staging another.
bool PerkTrialTest::PerkTakesEffect(const Perk& perk) {
  Scene scene{Dummy(arena->AddFriend({perk.kind, {0, 0, -2}, 3})),
              Dummy(arena->AddFriend({Animals::Chicken, {1.5f, 0, -4}})), AddDummyEnemy({0, 0, 2}),
              AddDummyEnemy({0.8f, 0, 2.4f}), Dummy(arena->AddEnemy({Animals::Hawk, {0, 0, 9}}))};
  toy_ = scene.toy;
  // The toy's container can hold other figures besides the toy. They deal nothing, so that a blow
  // measured against the toy's 10 comes from the toy.
  for (const auto& figure : scene.toy.prefabContainer->GetAnimals()) figure->damage = figure == &scene.toy ? 10 : 0;
  // So that whatever an enemy loses is the toy's doing.
  scene.ally.damage = 0;
  // Both values rise together, since IsHurt compares them and would otherwise take an untouched
  // flyer for a hurt one.
  scene.flyer.health = scene.flyer.maxHealth = 5000;
  // The same perk is staged several times in one test, and a sound counted in an earlier battle
  // would satisfy this one.
  timesPlayed.clear();
  arena->Start();

  // The pause lasts a few steps even with time running, as when a pause button is pressed in mid-frame.
  player().RunFrames(3);
  MasterManager::SetPaused(true);
  player().RunFrames(3);
  MasterManager::SetPaused(false);

  // Taken after the pause, so the two seconds are counted from when the battle runs again.
  const double provokeAt = Time::Now() + 2;
  bool provoked = !perk.provoke;
  float lastHealth = scene.near.health;
  double lastBlow = 0;
  return arena->RunUntil(
      [&] {
        if (!provoked && Time::Now() >= provokeAt) {
          provoked = true;
          perk.provoke(scene);
        }
        // The exchange yields last frame's health and stores this frame's. A fall from 100 to 75
        // with a damage of 10 is a blow of 2.5; an unchanged health gives 0.
        scene.blow = (std::exchange(lastHealth, scene.near.health) - scene.near.health) / scene.toy.damage;
        // The margin below 1 allows for rounding. Whole blows at 3.0 and 3.3 seconds set the flag,
        // and it stays set until another whole blow comes, which clears it if half a second or
        // more has passed.
        if (scene.blow > 0.99f) scene.struckTwice = Time::Now() - std::exchange(lastBlow, Time::Now()) < 0.5;
        scene.shotsInFlight = ShotsInFlight();
        // The sound may have come in an earlier frame, but the effect must hold in this one.
        return provoked && timesPlayed[std::string(perk.sound)] > 0 && perk.tookEffect(scene);
      },
      40);
}

// Pits two friends against one enemy, joined by a hawk unless it is a boss. Positions in the
// entries are ignored, so callers leave them empty.
bool PerkTrialTest::BattleEnds(const arena::Entry& friends, const arena::Entry& enemies) {
  for (const float x : {-1.2f, 1.2f}) arena->AddFriend({friends.kind, {x, 0, -2.5f}, friends.rank});
  arena->AddEnemy({enemies.kind, {0, 0, 2.5f}, enemies.rank, enemies.boss});
  if (!enemies.boss) arena->AddEnemy({Animals::Hawk, {2, 0, 4}});
  arena->Start();
  // The second wait starts only if the fight ended within 60 seconds, and gives the battle manager
  // 6 more to leave the battle. The arena is cleared either way.
  const bool ends =
      arena->RunToEnd(60) && arena->RunUntil([] { return !MasterManager::BattleManager().BattleInProgress(); }, 6);
  arena->Clear();
  return ends;
}

void PerkTrialTest::RunTrials(const Perk& perk) {
  const Animals kind = perk.kind;
  EXPECT_TRUE(PerkTakesEffect(perk));
  // Kept before the next staging overwrites `toy_`, to compare the two copies below.
  const Ref<Animal> first = toy_;
  arena->Clear();
  // Given up in mid-perk, the copy goes back to the pool and the next battle takes it again.
  EXPECT_TRUE(PerkTakesEffect(perk)) << "on a reused copy";
  EXPECT_EQ(toy_, first) << "the copy is new";
  arena->Clear();
  EXPECT_TRUE(BattleEnds({kind, {}, 3}, {Animals::Boar, {}, 4})) << "as a friend";
  EXPECT_TRUE(BattleEnds({Animals::Squirrel, {}, 3}, {kind, {}, 3})) << "as an enemy";
  EXPECT_TRUE(BattleEnds({kind, {}, 3}, {kind, {}, 3})) << "against itself";
  if (kind != Animals::Birds) {
    EXPECT_TRUE(BattleEnds({Animals::Gorilla}, {kind, {}, 1, true})) << "as a boss";
  }
  EXPECT_TRUE(PerkTakesEffect(perk)) << "after the battles";
  EXPECT_FALSE(Logged("out of range"));

  // Each name on the class's list was set along the way: one that never is would let a unit file give it a move that
  // is never played.
  ASSERT_TRUE(toy_);
  const Animal& toy = *toy_;
  // Through a reference typeid gives the object's actual class, which is the name the set is
  // looked up by.
  const std::string figureClass = TypeName(typeid(toy));
  const auto set = Animal::ClipNamesSet().find(figureClass);
  const ClipNames used = toy.UsedClipNames();
  for (const auto& names : {used.triggers, used.poses}) {
    for (const std::string_view name : names) {
      // A class with no entry at all fails for each of its names.
      EXPECT_TRUE(set != Animal::ClipNamesSet().end() && set->second.contains(name))
          << figureClass << " never set " << name;
    }
  }
}

}  // namespace game
