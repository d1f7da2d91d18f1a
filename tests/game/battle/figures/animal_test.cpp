// A figure's targeting, combat and status effects, and a boss's milestones.
#include "engine/render/model_renderer.h"
#include "game/battle/figures/animal_mesh_container.h"
#include "game/battle/figures/animal_pool.h"
#include "game/battle/figures/animal_prefab_container.h"
#include "game/battle/flow/battle_manager.h"
#include "game/core/master_manager.h"
#include "game/progression/levels/level_manager.h"
#include "game/progression/wallet/inventory_manager.h"
#include "support/battle_test.h"

namespace game {
namespace {

// Stages small fights and checks how figures choose targets, suffer stuns, poison and knockbacks,
// pay when they die, and look. Figures are placed through arena, and arena->Start() sets the fight
// going in the tests that need one. Time then passes as a test waits, runs frames or runs until a
// condition holds. Results are read from the figures themselves and from the currencies earned in
// the round, both of which build up within a test.
class AnimalTest : public test::BattleTest {
 protected:
  // A melee figure whose perk comes only with its death.
  Animal& AddFighter(Vec3 at) { return arena->AddFriend({Animals::Buffalo, at}); }
  static int Earned(Currency currency) { return MasterManager::InventoryManager().GetRewardsThisRound(currency); }
};

TEST_F(AnimalTest, MeleePrefersTheGroundThenFlyersAndTheEarlierOfEquals) {
  Animal& fighter = AddFighter({0, 0, -4});
  Animal& shooter = arena->AddFriend({Animals::Monkey, {0, 0, -6}});
  Animal& flyer = arena->AddEnemy({Animals::Hawk, {0, 0, 0}});
  Animal& left = AddDummyEnemy({-2, 0, 6});
  Animal& right = AddDummyEnemy({2, 0, 6});
  arena->Start();
  const auto choice = [](Animal& figure) {
    figure.ForceCheckForNewTarget();
    return figure.TargetAnimal().Get();
  };
  EXPECT_EQ(choice(shooter), &flyer);
  // The flyer is only 4 away, yet the fighter passes it over for the ground. Left and right are
  // equally far, about 10.2, so the one added first wins.
  EXPECT_EQ(choice(fighter), &left);
  left.SetTargetable(false);
  EXPECT_EQ(choice(fighter), &right);
  right.SetTargetable(false);
  EXPECT_EQ(choice(fighter), &flyer);
  flyer.SetTargetable(false);
  EXPECT_EQ(choice(fighter), &flyer) << "with nobody targetable, the nearest";
}

TEST_F(AnimalTest, AFigureWhoseOldTargetDiesAfterARetaliationSearchesAgain) {
  Animal& fighter = Dummy(AddFighter({0, 0, -4}));
  Animal& first = AddDummyEnemy({-3, 0, -4});
  Animal& aggressor = AddDummyEnemy({5, 0, 9});
  arena->Start();
  // The long stun pins the aggressor, so any closing of the distance is the fighter's doing.
  aggressor.Stun(60);
  player().RunFrames(3);
  // The first enemy stands 3 away and the aggressor nearly 14, so only the hit explains the change
  // of target.
  fighter.Damage(1, aggressor, AnimalTypes::Meelee);
  EXPECT_EQ(fighter.TargetAnimal(), &aggressor);
  first.Die();
  // It turns at once, rather than first walking to where the dead one fell.
  player().Wait(1);
  // The dead enemy fell at x = -3 and the aggressor stands at x = 5, so the sign of x tells which
  // of them the figure went for.
  EXPECT_GT(fighter.Position().x, 0);
  EXPECT_TRUE(arena->RunUntil([&] { return Lost(aggressor) > 0; }, 15));
}

TEST_F(AnimalTest, StunsAndKnockbacksHoldAFigureAndThenLeaveItImmuneForAWhile) {
  AddFighter({0, 0, -10});
  Animal& enemy = AddDummyEnemy({0, 0, 8});
  arena->Start();
  enemy.Stun(1);
  player().Wait(0.9);
  EXPECT_NEAR(enemy.Position().z, 8, 0.05f);
  player().Wait(0.2);
  // At 1.1 s the first stun is over, and this second one must be refused: the enemy keeps moving.
  enemy.Stun(1);
  EXPECT_EQ(enemy.CurrentState(), AnimalStates::Moving);

  const float x = enemy.Position().x;
  // Immunity to stuns does not cover knockbacks, so this one goes through although a stun was
  // refused at the same moment. The curve ends at 0.2 rather than 0, so the check on y below shows
  // that the landing itself puts the figure back on the ground.
  enemy.KnockBack(kRight, 2, 6, Curve{{0, 0}, {0.5f, 1}, {1, 0.2f}});
  EXPECT_TRUE(arena->RunUntil([&] { return enemy.Position().y > 0.8f; }, 1));
  EXPECT_TRUE(arena->RunUntil([&] { return !enemy.IsGettingKnockedBack(); }, 1));
  EXPECT_NEAR(enemy.Position().x - x, 2, 0.2f);
  EXPECT_NEAR(enemy.Position().y, 0, 1e-4);
  // Straight after a knockback another has no effect.
  enemy.KnockBack(kRight, 2, 6);
  EXPECT_FALSE(enemy.IsGettingKnockedBack());
}

TEST_F(AnimalTest, PoisonTicksAndBuffsDoNotStackAndNeitherOutlastsThePlacement) {
  Animal& fighter = AddFighter({0, 0, -10});
  Animal& enemy = AddDummyEnemy({0, 0, 10});
  arena->Start();
  // The enemy is kept away so that the poison alone costs the fighter health.
  enemy.Stun(60);
  fighter.Poison(3.5f);
  fighter.SetBuff(ModifiableAnimalStats::Attack, 2, 1);
  fighter.SetBuff(ModifiableAnimalStats::Attack, 5, 9);
  fighter.SetDebuff(ModifiableAnimalStats::Attack, 0.25f, 9);
  // The second buff is ignored while the first runs, but a debuff multiplies with it: 2 × 0.25 =
  // 0.5. Had the 5 been taken, the factor would be 1.25.
  EXPECT_FLOAT_EQ(fighter.GetModifiedAttackDamage(), fighter.damage / 2);
  player().Wait(4);
  // The buff of 2 has run out after 1 s and the refused 5 does not step in, so the debuff alone is
  // left: 0.25.
  EXPECT_FLOAT_EQ(fighter.GetModifiedAttackDamage(), fighter.damage / 4);
  // The poison costs four ticks of 2%, 8% of the maximum health in all.
  EXPECT_NEAR(Lost(fighter) / fighter.maxHealth, 4 * 0.02f, 1e-4);

  fighter.Poison(60);
  // Resetting the placement has to clear the poison and the debuff, both of which still have time
  // to run.
  fighter.prefabContainer->Reset(true, 1);
  EXPECT_FALSE(fighter.IsPoisoned());
  EXPECT_EQ(fighter.GetModifiedAttackDamage(), fighter.damage);
}

TEST_F(AnimalTest, AnEnemyTakesTheLevelsMultipliersAndPaysOnceWhenItDies) {
  AddFighter({0, 0, -10});
  Animal& enemy = arena->AddEnemy({Animals::Boar, {0, 0, 10}, 2});
  enemy.prefabContainer->Reset(false, 2);
  const Level& level = MasterManager::LevelManager().GetCurrentCampaignLevel();
  // Ranks count from 1 but these lookups from 0, so rank 2 reads index 1. Attack is also cut by
  // the enemy dampener, health is not.
  EXPECT_FLOAT_EQ(enemy.maxHealth, enemy.GetMaxHealth(1) * level.healthMultiplier);
  EXPECT_FLOAT_EQ(enemy.damage, enemy.GetAttack(1) * (1 - enemy.stats.enemyStatDampener) * level.damageMultiplier);

  arena->Start();
  EXPECT_TRUE(enemy.DamageFinalHit(1e6f, {}, AnimalTypes::Meelee));
  const int coins = Earned(Currency::Coins);
  EXPECT_GT(coins, enemy.stats.baseCurrencyReward);
  // DamageFinalHit returns true for the killing blow alone. A second blow on the dead figure
  // returns false and must not pay again.
  EXPECT_FALSE(enemy.DamageFinalHit(1e6f, {}, AnimalTypes::Meelee));
  EXPECT_EQ(Earned(Currency::Coins), coins);
  EXPECT_FALSE(enemy.prefabContainer->Owner().ActiveSelf());
}

TEST_F(AnimalTest, OnTheFirstLevelsTheLastPlayerFigureCannotBeHurt) {
  MasterManager::LevelManager().SetCurrentLevel(2);
  Animal& first = AddFighter({-1, 0, -4});
  Animal& last = AddFighter({1, 0, -4});
  first.Damage(1e6f, {}, AnimalTypes::Meelee);
  // The first figure's death has just made this one the last, so the same blow that killed the
  // other takes nothing from it.
  last.Damage(1e6f, {}, AnimalTypes::Meelee);
  EXPECT_TRUE(first.Dead());
  EXPECT_EQ(Lost(last), 0);
}

TEST_F(AnimalTest, APauseFreezesFiguresAndShots) {
  Animal& shooter = arena->AddFriend({Animals::Monkey, {0, 0, -2}});
  Animal& enemy = AddDummyEnemy({0, 0, 9});
  arena->Start();
  ASSERT_TRUE(arena->RunUntil([&] { return timesPlayed["SFX_Ranged"] > 0; }, 9));
  // The wait after the sound of the shot puts the shot in mid-air when the pause comes.
  player().Wait(0.2);
  MasterManager::SetPaused(true);
  // Two frames let the pause take hold before the state is recorded.
  player().RunFrames(2);
  const auto frozen = std::tuple(shooter.Position(), enemy.Position(), enemy.health);
  player().Wait(1);
  EXPECT_EQ(std::tuple(shooter.Position(), enemy.Position(), enemy.health), frozen);
  MasterManager::SetPaused(false);
  EXPECT_TRUE(arena->RunUntil([&] { return Lost(enemy) > 0; }, 3));
}

TEST_F(AnimalTest, ABossDropsInPaysThreeMilestonesAndShrinksTwiceOnTheSpot) {
  // With no damage of its own the fighter cannot spoil the sums, and each coin below comes from a
  // blow dealt by the test.
  AddFighter({0, 0, -10}).damage = 0;
  Animal& boss = arena->AddEnemy({Animals::Squirrel, {0, 0, 8}, 1, true});
  const auto& figures = boss.prefabContainer->GetAnimals();
  EXPECT_GT(boss.designContainer->Position().y, 1);
  // The boss comes down before the round starts: only its design container is raised, and it has
  // to land at exactly 0.
  EXPECT_TRUE(arena->RunUntil([&] { return boss.designContainer->Position().y == 0; }, 3));
  arena->Start();
  player().Wait(2);

  const int whole = 3 * boss.stats.baseBossCurrencyReward;
  const float size = boss.Owner().Scale().x;
  figures[1]->Damage(1e6f, {}, AnimalTypes::Meelee);
  EXPECT_EQ(Earned(Currency::Coins), whole / 3) << "overkill on one figure is one third";
  figures[2]->Damage(100, {}, AnimalTypes::Meelee);
  // The shrinking has to go on during the pause. Nobody walks then, so any shift of the boss would
  // come from the change of size.
  MasterManager::SetPaused(true);
  player().RunFrames(2);
  const Vec3 spot = boss.Position();
  player().Wait(2);
  const float step = 1 - MasterManager::BattleManager().BossSizeDecreasePercentage();
  // Two milestones multiply: if one took off 10%, the scale would be 0.9 × 0.9 = 0.81 of its
  // start.
  EXPECT_NEAR(boss.Owner().Scale().x, size * step * step, 1e-3);
  EXPECT_LT(glm::distance(boss.Position(), spot), 0.01f);

  // The third figure's milestone completes the sum, so the three thirds add up to the whole
  // reward.
  boss.Damage(100, {}, AnimalTypes::Meelee);
  EXPECT_EQ(Earned(Currency::Coins), whole);
  EXPECT_EQ(Earned(Currency::Gems), 10);
}

TEST_F(AnimalTest, ACrowdStandsRoundABossAndNotInIt) {
  std::vector<Ref<Animal>> crowd;
  for (const float x : {-2.f, -1.f, 0.f, 1.f, 2.f}) {
    crowd.emplace_back(Dummy(arena->AddFriend({Animals::Boar, {x, 0, -2}})));
  }
  const Animal& boss = Dummy(arena->AddEnemy({Animals::Boar, {0, 0, 2}, 1, true}));
  arena->Start();
  player().Wait(5);
  for (const auto& figure : crowd) {
    // Each of the five has to be close enough to attack and still keep this distance from the
    // boss's centre.
    EXPECT_GT(figure->DistanceTo(boss), 0.95f);
    EXPECT_EQ(figure->CurrentState(), AnimalStates::Attacking);
  }
}

TEST_F(AnimalTest, TheLookFollowsRankAndSide) {
  const Animal& novice = arena->AddEnemy({Animals::Boar, {}, 1});
  const Animal& champion = arena->AddFriend({Animals::Boar, {}, 10});
  EXPECT_TRUE(novice.BodyRenderer()->material.enemy);
  EXPECT_EQ(novice.BodyRenderer()->meshLevel, 1);
  // The mesh level is not the rank itself: rank 1 gives 1, but rank 10 gives 5.
  EXPECT_EQ(champion.BodyRenderer()->meshLevel, 5);
  EXPECT_EQ(champion.BodyRenderer()->material.finish, Finish::Galaxy);
  EXPECT_TRUE(champion.MeshContainer()->galaxyPFX->ActiveInHierarchy());
  EXPECT_GT(champion.GetDesignContainerScale(), novice.GetDesignContainerScale());
}

TEST_F(AnimalTest, ThePoolGrowsOnDemandAndShedsItsSurplusOneAFrame) {
  AnimalPool& pool = AnimalPool::Instance();
  std::vector<Ref<Animal>> copies;
  // Asking for four more than the maximum must still yield a figure each time; the pool grows and
  // logs that it is full.
  for (int i = 0; i < pool.poolMaximum + 4; ++i) copies.emplace_back(arena->AddEnemy({Animals::Tiger}));
  EXPECT_TRUE(Logged("Animal pool 25 has reached capacity"));
  MasterManager::BattleManager().EraseArmies();
  // The pool is at or above its maximum, so it takes no more.
  EXPECT_FALSE(pool.TryAddToAnimalPool(25));

  pool.CullExtraPooledAnimals();
  pool.TriggerCull();
  player().RunFrames();
  // A Ref turns false once its figure is destroyed, so this counts the culled ones. After one
  // frame fewer than four may be gone, and in the end exactly the surplus of four.
  EXPECT_LT(std::ranges::count_if(copies, std::logical_not{}), 4);
  player().Wait(2);
  EXPECT_EQ(std::ranges::count_if(copies, std::logical_not{}), 4);
}

TEST_F(AnimalTest, TheSameSeedGivesTheSameBattleDrawnOrNot) {
  const auto fight = [this](bool drawn) {
    // Setting up again gives each fight a fresh start, so the second inherits nothing from the
    // first.
    SetUp();
    for (const bool isPlayer : {true, false}) {
      float x = -2;
      for (const Animals kind : {Animals::Boar, Animals::Squirrel, Animals::Deer, Animals::Hawk, Animals::Gorilla}) {
        arena->Add({kind, {x++, 0, isPlayer ? -3 : 3}, 3}, isPlayer);
      }
    }
    arena->Start();
    player().Wait(3);
    // The picture is taken halfway, so any effect of drawing on the random numbers or on time has
    // 3 s to show.
    if (drawn) player().Shot(profile.Path() / "battle.png");
    player().Wait(3);
    std::vector<std::pair<float, float>> state;
    for (const bool isPlayer : {true, false}) {
      for (const auto& figure : MasterManager::BattleManager().Side(isPlayer)) {
        state.emplace_back(figure->health, figure->Position().x);
      }
    }
    return state;
  };
  // The floats are compared exactly, in the order of the armies: the same seed must repeat the
  // fight to the last bit.
  EXPECT_EQ(fight(true), fight(false));
}

}  // namespace
}  // namespace game
