// Shots and the areas that they leave.
#include "game/battle/figures/animal_prefab_container.h"
#include "game/battle/projectiles/clouds.h"
#include "game/battle/projectiles/projectile_pool.h"
#include "game/core/master_manager.h"
#include "support/battle_test.h"

namespace game {
namespace {

// Everyone stands stunned, so that only the test's own shots happen.
class ProjectileTest : public test::BattleTest {
 protected:
  // Lays out the field along z: the shooter at -3, its ally at -1 in the line of fire, and the
  // target at 1. One more enemy stands 1 to the side of the target and another 4 away, so a test
  // can tell a direct hit from a small area and a large one.
  void SetUp() override {
    BattleTest::SetUp();
    shooter = Dummy(arena->AddFriend({Animals::Kangaroo, {0, 0, -3}}));
    ally = Dummy(arena->AddFriend({Animals::Kangaroo, {0, 0, -1}}));
    target = AddDummyEnemy({0, 0, 1});
    beside = AddDummyEnemy({1, 0, 1});
    far = AddDummyEnemy({4, 0, 1});
    arena->Start();
    // The stun of 60 outlasts the waits in these tests, so nobody wakes up to walk or attack.
    for (const auto& figure : {shooter, ally, target, beside, far}) figure->Stun(60);
  }

  // Takes a shot from the pool, switches it on and sends it from the shooter's Ability pivot with
  // a damage of 10, the number the tests look for. No frame runs before it returns, so the caller
  // can still add an explosion, poison or a pool to the shot.
  Projectile& Fire(ProjectileType type, Vec3 point) {
    Projectile& shot = *ProjectilePool::Instance().GetProjectileFromPool(type);
    shot.Owner().SetActive(true);
    shot.Initialise(8, point, *shooter, 10, *shooter->PfxPivotObjects()[PfxPivots::Ability]);
    return shot;
  }
  // Gives the shot 2 seconds to stop running, and returns false if it is still under way by then.
  bool Ends(const Projectile& shot) {
    return arena->RunUntil([&] { return !shot.IsRunning(); }, 2);
  }

  Ref<Animal> shooter, ally, target, beside, far;
};

TEST_F(ProjectileTest, EveryKindPassesAFriendAndHitsItsTarget) {
  for (const ProjectileType type : EnumValues<ProjectileType>()) {
    // Healing before each shot makes every reading the damage of that shot alone.
    target->HealBackToFull();
    EXPECT_TRUE(Ends(Fire(type, target->Position())));
    EXPECT_EQ(Lost(*target), 10) << EnumName(type);
  }
  // Neither of these two is ever healed, so a stray hit by any kind of shot still shows here.
  EXPECT_EQ(Lost(*ally) + Lost(*beside), 0);
}

TEST_F(ProjectileTest, AShellThatHitsTheGroundHurtsEveryEnemyInItsRadiusButPoisonsNone) {
  // The shell comes down at (0.5, 0, 0). With a radius of 2 it reaches the target, the enemy
  // beside it and the ally, all about 1.1 away, but not the far enemy at about 3.6. The ally is
  // spared for being on the shooter's side, not for its distance.
  Projectile& shell = Fire(ProjectileType::Barrell, {0.5f, 0, 0});
  shell.InitialiseExploding(2, FXTypes::BarrelBurstMedium);
  shell.InitialisePoison(5);
  EXPECT_TRUE(Ends(shell));
  EXPECT_EQ(std::tuple(Lost(*target), Lost(*beside), Lost(*far), Lost(*ally)), std::tuple(10, 10, 0, 0));
  EXPECT_FALSE(target->IsPoisoned());
}

TEST_F(ProjectileTest, AShotAtItsOwnMuzzleStaysANumberAndTimesOut) {
  // Start and aim coincide, so the distance to cover is zero. A flight path that divides by it
  // would make the position NaN, which the isfinite check would catch.
  Projectile& shot = Fire(ProjectileType::Bamboo, shooter->PfxPivotObjects()[PfxPivots::Ability]->Position());
  EXPECT_TRUE(Ends(shot));
  EXPECT_TRUE(std::isfinite(shot.Owner().Position().y));
}

TEST_F(ProjectileTest, APoisonPoolPoisonsEachEnemyOnce) {
  Fire(ProjectileType::Poison, target->Position())
      .InitialisePoisonPool(PoisonCloud::Prefab(), FXTypes::PoisonPoolSmall, 0.5f, 5, 1.6f);
  EXPECT_TRUE(arena->RunUntil([&] { return beside->IsPoisoned(); }, 2));
  player().Wait(1);
  // The neighbour still stands in the pool a second later, but its poison has worn off and is not
  // given again.
  EXPECT_FALSE(beside->IsPoisoned() || far->IsPoisoned());
  // Stepping in now must still poison the far enemy. This shows that the pool is alive, and that
  // the first victim was passed over because it had had its turn.
  far->ChangePosition({-0.8f, 0, 1});
  EXPECT_TRUE(arena->RunUntil([&] { return far->IsPoisoned(); }, 1));
}

TEST_F(ProjectileTest, AToxicCloudDrainsForItsLifeSpanAndRestsDuringAPause) {
  const Ref<SceneObject> cloud = Instantiate(ToxicCloud::Prefab());
  cloud->SetPosition(target->Position());
  // The cloud deals 100 in all over a life of 1 second, within a radius of 0.5 that covers only
  // the target.
  cloud->Get<ToxicCloud>()->Initialise(100, 1, 0.5f, FXTypes::ToxicCloudSmall, true);
  MasterManager::SetPaused(true);
  // The pause is twice as long as the cloud's life, so a timer that kept running would end it
  // before it did any harm.
  player().Wait(2);
  EXPECT_EQ(Lost(*target), 0);
  MasterManager::SetPaused(false);
  player().Wait(2);
  // The tolerance of 3 allows for damage that is dealt in frame-sized steps.
  EXPECT_NEAR(Lost(*target), 100, 3);
  EXPECT_FALSE(cloud);
}

using MarksmanTest = test::BattleTest;

// A shot's arc ignores its target's height, and muzzles rise with rank and with a boss's size.
TEST_F(MarksmanTest, ShootersOfEverySizeHitSmallAndFlyingToysNearAndFar) {
  using enum Animals;
  for (const Animals kind : {Squirrel, Monkey, Gorilla, Panda}) {
    for (const auto& [rank, boss] : {std::pair(1, false), {10, false}, {1, true}, {10, true}}) {
      for (const auto& [prey, distance] : {std::pair(Squirrel, 1.f), {Squirrel, 4.f}, {Vulture, 1.f}, {Vulture, 4.f}}) {
        // Kills the rest of the unit, so that a hit or a miss can be put down to a single shooter
        // and a single target.
        const auto lone = [](Animal& first) -> Animal& {
          for (const auto& figure : first.prefabContainer->GetAnimals()) {
            if (figure != &first) figure->Die();
          }
          return Dummy(first);
        };
        Animal& target = lone(arena->AddFriend({prey}));
        Animal& shooter = lone(arena->AddEnemy({kind, {}, rank, boss}));
        target.ChangePosition({0, 0, 0});
        shooter.ChangePosition({0, 0, distance});
        arena->Start();
        // Only the target is stunned: it stays where it was put, while the shooter aims and fires
        // by itself.
        target.Stun(60);
        EXPECT_TRUE(arena->RunUntil([&] { return Lost(target) > 0; }, 4.5)) << fmt::format(
            "{} of rank {}, boss {}, at a {} {} away", EnumName(kind), rank, boss, EnumName(prey), distance);
        // The arena is emptied so that survivors of this pairing cannot join the next one.
        arena->Clear();
      }
    }
  }
}

TEST_F(MarksmanTest, ALaserFromATallBackHitsWhatItIsAimedAt) {
  for (const int rank : {1, 10}) {
    Animal& gunner = Dummy(arena->AddFriend({Animals::Bear, {0, 0, -3}, rank}));
    Animal& target = AddDummyEnemy({0, 0, 2});
    arena->Start();
    for (Animal* figure : {&gunner, &target}) figure->Stun(60);
    // The special is called directly. Both figures are stunned, so any damage can come only from
    // the laser.
    gunner.UseSpecial();
    EXPECT_TRUE(arena->RunUntil([&] { return Lost(target) > 0; }, 1)) << "at rank " << rank;
    arena->Clear();
  }
}

TEST_F(MarksmanTest, AShotWithoutATargetTakesNoProjectile) {
  // No enemy has been added, so the gorilla attacks with nothing to aim at.
  arena->AddFriend({Animals::Gorilla}).Attack();
  EXPECT_TRUE(ProjectilePool::Instance().Owner().GetAllInChildren<Projectile>().empty());
}

}  // namespace
}  // namespace game
