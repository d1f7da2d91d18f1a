// Every toy's perk in a real battle, and the ways in which a perk could leave a battle hanging.
#include "engine/animation/animator.h"
#include "engine/navigation/nav_agent.h"
#include "engine/render/model_renderer.h"
#include "game/battle/figures/animal_prefab_container.h"
#include "game/battle/flow/battle_manager.h"
#include "game/battle/projectiles/projectile_pool.h"
#include "game/battle/toys/reacting_toys.h"
#include "game/core/master_manager.h"
#include "game/progression/missions/mission_manager.h"
#include "support/perk_trials.h"

namespace game {
namespace {

using ToyTest = test::BattleTest;

// Each Perk that EveryPerk() lists becomes a test case of its own, so one failing perk is reported
// by name and does not hide the others.
class EveryToyTest : public PerkTrialTest, public testing::WithParamInterface<Perk> {};

TEST_P(EveryToyTest, ItsPerkTakesEffectAlsoOnAReusedCopyAndItsBattlesEnd) { RunTrials(GetParam()); }

// EveryPerk() is called twice here, so both calls have to refer to the same sequence for the two
// iterators to form a range. The printed form of a Perk becomes part of the test's name and so
// must be unique and made of letters, digits and underscores.
INSTANTIATE_TEST_SUITE_P(, EveryToyTest, testing::ValuesIn(EveryPerk().begin(), EveryPerk().end()),
                         testing::PrintToStringParamName());

TEST_F(ToyTest, NinjasSurfaceApartBehindTheEnemyAndCannotBeKnockedOutOfTheGround) {
  Animal& first = arena->AddFriend({Animals::Fox, {-1, 0, -3}});
  Animal& second = arena->AddFriend({Animals::Fox, {1, 0, -3}});
  Animal& enemy = AddDummyEnemy({0, 0, 3});
  arena->Start();
  // The stun is longer than both waits below together (1 + 3), so the enemy does not act while the
  // Ninjas dig.
  enemy.Stun(10);
  ASSERT_TRUE(arena->RunUntil([] { return Animal::DiggingAnimals().size() == 2; }, 1));
  // The blow lands while both are still listed as digging. No frame runs before the check, so a
  // perk that the blow had ended would show at once.
  first.KnockBack(kForward, 1, 5);
  EXPECT_TRUE(first.IsUsingSpecial());

  ASSERT_TRUE(arena->RunUntil([] { return Animal::DiggingAnimals().empty(); }, 3));
  // The friends start at z = -3 and the enemy at z = 3, so a larger z than the enemy's is behind
  // its back. Taking the lesser of the two makes the check hold for both.
  EXPECT_GT(std::min(first.Position().z, second.Position().z), enemy.Position().z);
  // Both go behind the same lone enemy, so without some spreading they would come up in one spot.
  EXPECT_GT(first.DistanceTo(second), 0.5f);
  EXPECT_TRUE(first.Targetable());
}

// Where the figures, their visuals and the shots stand, and how much health the figures have.
std::vector<Vec3> Snapshot(std::initializer_list<const Animal*> figures) {
  std::vector<Vec3> state;
  for (const Animal* figure : figures) {
    // Health fills all three components of a vector, so that one list of Vec3 can hold everything
    // and be compared in one go.
    state.insert(state.end(), {figure->Position(), figure->designContainer->Position(), Vec3(figure->health)});
  }
  // A shot that appears or vanishes changes the length of the list, and so fails the comparison
  // too: two figures and one shot make 3 + 3 + 1 = 7 entries.
  for (const auto& shot : ProjectilePool::Instance().Owner().GetAllInChildren<Projectile>()) {
    state.push_back(shot->Owner().Position());
  }
  return state;
}

TEST_F(ToyTest, APauseHoldsAPerkInMidCourseAndItEndsAfterwards) {
  struct Case {
    Animals kind;
    bool flyingEnemy;
    // These are plain function pointers, so the lambdas given for them cannot capture; they judge
    // by the two figures and by free helpers.
    bool (*midway)(const Animal& toy, const Animal& enemy);
    bool (*done)(const Animal& toy, const Animal& enemy);
  };
  // Each case names a moment at which the perk is half done and the state that proves it ended.
  // For the Fox, z > 0 means that its visual is past the middle between the toy at -3 and the
  // enemy at 3.
  const Case cases[] = {
      {Animals::Boar, false, [](auto&, auto& enemy) { return enemy.IsGettingKnockedBack(); },
       [](auto&, auto& enemy) { return !enemy.IsGettingKnockedBack() && IsHurt(enemy); }},
      {Animals::Fox, false, [](auto& toy, auto&) { return toy.designContainer->Position().z > 0; },
       [](auto& toy, auto& enemy) { return toy.Targetable() && toy.Position().z > enemy.Position().z; }},
      {Animals::Cat, true, [](auto& toy, auto&) { return IsAloft(toy); },
       [](auto& toy, auto& enemy) { return !toy.IsUsingSpecial() && IsHurt(enemy); }},
      {Animals::Gorilla, false, [](auto&, auto&) { return ShotsInFlight() > 0; },
       [](auto&, auto& enemy) { return IsHurt(enemy); }},
  };
  for (const Case& c : cases) {
    Animal& toy = Dummy(arena->AddFriend({c.kind, {0, 0, -3}}));
    toy.damage = 10;
    Animal& enemy = c.flyingEnemy ? Dummy(arena->AddEnemy({Animals::Hawk, {0, 0, 3}})) : AddDummyEnemy({0, 0, 3});
    // The enemy's blows take nothing, so the toy is not killed before its perk has run its course.
    enemy.damage = 0;
    arena->Start();
    ASSERT_TRUE(arena->RunUntil([&] { return c.midway(toy, enemy); }, 10)) << EnumName(c.kind);
    // Time runs on, as it does for the steps before a pause button's frame ends.
    MasterManager::SetPaused(true);
    player().RunFrames(2);
    const auto held = Snapshot({&toy, &enemy});
    player().Wait(1.5);
    // The floats are compared without tolerance, so even a single small step of movement during
    // the pause fails here.
    EXPECT_EQ(Snapshot({&toy, &enemy}), held) << EnumName(c.kind);
    MasterManager::SetPaused(false);
    EXPECT_TRUE(arena->RunUntil([&] { return c.done(toy, enemy); }, 5)) << EnumName(c.kind);
    // The kinds share one arena, so the next toy must not find figures left from this case.
    arena->Clear();
  }
}

TEST_F(ToyTest, ANinjaThatSurrendersUnderGroundLeavesTheDiggers) {
  arena->AddFriend({Animals::Fox, {0, 0, -3}});
  AddDummyEnemy({0, 0, 3});
  arena->Start();
  ASSERT_TRUE(arena->RunUntil([] { return !Animal::DiggingAnimals().empty(); }, 1));
  MasterManager::BattleManager().GiveUp();
  // No frame runs after GiveUp(), so the Ninja has to leave the list during the surrender itself.
  // The list is static, and an entry left in it would carry over into the next battle.
  EXPECT_TRUE(Animal::DiggingAnimals().empty());
}

TEST_F(ToyTest, ASpecialThatIsCutShortCleansUp) {
  Animal& rider = arena->AddFriend({Animals::Tiger, {-2, 0, -4}});
  Animal& barbarian = arena->AddFriend({Animals::Boar, {2, 0, -9}});
  AddDummyEnemy({0, 0, 5});
  arena->Start();
  // Both perks must be under way at the same moment, the jump seen by height and the dash by its
  // looping sound, or the blows below would cut nothing short.
  ASSERT_TRUE(arena->RunUntil([&] { return IsAloft(rider) && timesPlayed["Perk_BarbarianLoop"] > 0; }, 2));
  rider.KnockBack(-kForward, 1, 5);
  barbarian.KnockBack(-kForward, 1, 5);
  // The checks follow the blows without a frame between them, so the clean-up must happen inside
  // KnockBack(). A stopped agent, a looping sound or an animator flag would otherwise outlast the
  // perk that set it.
  EXPECT_FALSE(IsAloft(rider));
  EXPECT_FALSE(rider.Owner().Get<NavAgent>()->isStopped);
  EXPECT_FALSE(Audio::IsPlaying("Perk_BarbarianLoop"));
  EXPECT_FALSE(barbarian.BodyRenderer()->animator->GetBool("SwordDash"));
}

TEST_F(ToyTest, ALeapThatIsCutShortLands) {
  for (const Animals kind : {Animals::Cat, Animals::Deer}) {
    Animal& toy = Dummy(arena->AddFriend({kind, {0, 0, -2}}));
    Animal& flyer = Dummy(arena->AddEnemy({Animals::Hawk, {0, 0, 2}}));
    arena->Start();
    // The jump goes for the flyer; the dodge needs a blow.
    const auto aloft = [&] {
      // The blow is dealt anew each time the condition is asked and has a strength of 0, so
      // repeating it does not wear the toy down.
      if (kind == Animals::Deer) toy.Damage(0, flyer, AnimalTypes::Meelee);
      return IsAloft(toy);
    };
    ASSERT_TRUE(arena->RunUntil(aloft, 10)) << EnumName(kind);
    toy.KnockBack(-kForward, 1, 5);
    EXPECT_FALSE(IsAloft(toy)) << EnumName(kind);
    player().Wait(1);
    // The second look, after a wait, catches a leap that takes up its course again once the
    // knock-back is over.
    EXPECT_FALSE(toy.IsUsingSpecial() || IsAloft(toy)) << EnumName(kind);
    arena->Clear();
  }
}

TEST_F(ToyTest, AMegaSaurusForgetsWhoStoodBehindItInItsLastBattle) {
  Animal& saurus = Dummy(arena->AddFriend({Animals::Horse}));
  Animal& ahead = AddDummyEnemy({0, 0, 1.2f});
  Animal& behind = AddDummyEnemy({0, 0, -5});
  arena->Start();
  // Both enemies stay stunned for longer than the battle is run, so one remains ahead and the
  // other behind.
  for (Animal* enemy : {&ahead, &behind}) enemy->Stun(60);
  ASSERT_TRUE(arena->RunUntil([&] { return Lost(behind) > 0; }, 5));
  // The battle stops after the next swipe has begun and before it lands.
  player().Wait(saurus.GetModifiedAttackSpeed() - 0.15f);
  arena->Clear();
  // The count at the end must cover the second battle alone, since the perk did go off in the
  // first.
  timesPlayed.clear();

  // The arena must hand back the very same object. With a fresh one, nothing could be left over
  // from the last battle and the test would prove nothing.
  ASSERT_EQ(&Dummy(arena->AddFriend({Animals::Horse})), &saurus);
  const Animal& next = AddDummyEnemy({0, 0, 1.2f});
  arena->Start();
  ASSERT_TRUE(arena->RunUntil([&] { return Lost(next) > 0; }, 5));
  // The only enemy now stands ahead, so the perk's sound would mean that the toy still held the
  // one from behind.
  EXPECT_EQ(timesPlayed["Perk_Megasaurus"], 0);
}

TEST_F(ToyTest, ARushThatGetsNowhereEnds) {
  for (const Animals kind : {Animals::Boar, Animals::Ostrich}) {
    Animal& toy = arena->AddFriend({kind, {0, 0, -6}});
    AddDummyEnemy({0, 0, 6});
    arena->Start();
    ASSERT_TRUE(arena->RunUntil([&] { return toy.IsUsingSpecial(); }, 1));
    const auto heldBackAndDone = [&] {
      // The speed is set to 0 at every poll and not just once, so a speed that the rush sets for
      // itself does not last beyond the next poll.
      toy.Owner().Get<NavAgent>()->speed = 0;
      return !toy.IsUsingSpecial();
    };
    // The enemy is 12 away and the toy cannot get there, so the rush has to end by some means
    // other than arriving.
    EXPECT_TRUE(arena->RunUntil(heldBackAndDone, 6)) << EnumName(kind);
    arena->Clear();
  }
}

TEST_F(ToyTest, ACorpseUsesNoPerk) {
  Animal& beast = arena->AddFriend({Animals::Buffalo, {-1, 0, -2}});
  Animal& major = arena->AddFriend({Animals::Monkey, {1, 0, -2}});
  // This third friend outlives the two that die, so their side is not wiped out in the middle of
  // the loop.
  Dummy(arena->AddFriend({Animals::Boar, {0, 0, -4}}));
  AddDummyEnemy({0, 0, 2});
  arena->Start();
  // In the first round each toy takes a blow of 1000 and a Die(), and in the second both again.
  // That is four chances for the perk to go off, of which its sound may count one.
  for (Animal* toy : {&beast, &major, &beast, &major}) {
    toy->Damage(1000, {}, AnimalTypes::Meelee);
    toy->Die();
  }
  EXPECT_EQ(timesPlayed["Perk_BeanieBeast"], 1);
  EXPECT_EQ(timesPlayed["Perk_CombatJoe"], 1);
}

TEST_F(ToyTest, APiggyBankCountsNoPerkForTheBlowThatKillsIt) {
  auto& piggy = dynamic_cast<Toy_PiggyBank&>(arena->AddFriend({Animals::Peacock, {0, 0, -2}}));
  // With a chance of 1 the perk does not depend on luck, so the first blow must raise the progress
  // from 0 to 1.
  piggy.chanceToUsePerk = 1;
  AddDummyEnemy({0, 0, 6});
  arena->Start();
  auto& missions = MasterManager::MissionManager().currentMissions;
  missions = {{Missions::TriggerPerks, MissionDifficulty::Easy, 0, 100}};
  piggy.Damage(1, {}, AnimalTypes::Meelee);
  ASSERT_EQ(missions[0].progress, 1);
  // The first perk has to be over before the fatal blow. Otherwise the unchanged count could
  // merely mean that a running perk does not start again.
  ASSERT_TRUE(arena->RunUntil([&] { return !piggy.IsUsingSpecial(); }, 3));
  piggy.Damage(1e6f, {}, AnimalTypes::Meelee);
  EXPECT_TRUE(piggy.Dead());
  EXPECT_EQ(missions[0].progress, 1);
}

TEST_F(ToyTest, ABattleEndsWhenTheLastOfBothSidesDieTogether) {
  // One figure of the unit is dead before the start, so the battle begins with the unit already
  // incomplete.
  arena->AddFriend({Animals::Birds, {0, 0, -1}}).prefabContainer->GetAnimals().back()->Die();
  AddDummyEnemy({0, 0, 1}).health = 1;
  arena->Start();
  EXPECT_TRUE(arena->RunUntil([] { return !MasterManager::BattleManager().BattleInProgress(); }, 10));
  // The end of the battle alone could mean a win; an empty player army shows that this side fell
  // as well.
  EXPECT_EQ(MasterManager::BattleManager().PlayerArmySize(), 0);
}

}  // namespace
}  // namespace game
