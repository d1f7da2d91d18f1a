// Whole battles: how they end, what they pay, and what a loss changes.
#include <gmock/gmock.h>

#include "engine/audio/audio.h"
#include "game/battle/figures/animal.h"
#include "game/battle/figures/animal_prefab_container.h"
#include "game/battle/projectiles/clouds.h"
#include "game/battle/projectiles/projectile_pool.h"
#include "support/field_test.h"

namespace test {
namespace {

using namespace game;
using enum Animals;

// Plays whole battles through the user interface and checks the result screen, level, gems and
// damage nerf they leave behind. A test boots a saved profile into the set-up screen, may swap in
// its own enemy formation, and calls Start, which taps the start button and waits for the HUD.
// Scripted steps, elapsed time or direct calls on figures then bring the fight to its end.
// Snapshot flattens both sides into comparable numbers, so that two moments, or two runs, can be
// held against each other.
game::Formation Enemies(Animals kind, int rank, int count) {
  game::Formation enemies;
  // The last pair moves one column per record, so a count of 3 gives {0, 0}, {1, 0} and {2, 0},
  // and no two records claim the same cell.
  for (int i = 0; i < count; ++i) enemies.push_back({static_cast<int>(kind), -1, rank, {0, 0}, {i, 0}});
  return enemies;
}

class BattleManagerTest : public FieldTest {
 protected:
  void Start() { Play("tap BattlefieldSetUp/Start\nuntil HUD 2"); }

  // Every figure's place and health.
  static std::vector<std::tuple<float, float, float>> Snapshot() {
    std::vector<std::tuple<float, float, float>> state;
    // Friendlies come first, then enemies. Two snapshots are equal only if every figure kept its
    // index and its exact x, z and health; height is not recorded.
    for (const bool side : {true, false}) {
      for (const auto& figure : Battle().Side(side)) {
        state.emplace_back(figure->Owner().Position().x, figure->Owner().Position().z, figure->health);
      }
    }
    return state;
  }
};

TEST_F(BattleManagerTest, EachKindOfArmyFightsToAnEndAndLeavesNothingBehind) {
  for (const Animals kind : {Boar, Squirrel, Hawk}) {
    SCOPED_TRACE(EnumName(kind));
    BootToSetUp(WithArmy(4, {{kind, 3, {{1, 0}}}, {kind, 3, {{3, 0}}}}));
    Face(Enemies(kind, 1, 3));
    Start();
    // A cloud that would outlast the battle, and a perk's loop cut off by its end.
    const Ref<ToxicCloud> cloud = Instantiate(ToxicCloud::Prefab()).Get<ToxicCloud>();
    // Zero damage keeps the cloud from swaying the fight, whose outcome must come from the two
    // armies alone.
    cloud->Initialise(0, 1000, 1, FXTypes::ToxicCloudSmall, true);
    engine::Audio::Play("Perk_BoarLoop");
    Play("until EOR_Win 90\ntap EOR_Win/Menu\nuntil MainMenu 5\nwait 1");
    // A battle outside the campaign, as against another player, does not advance it.
    Play("expect level 4");
    OpenSetUp();
    // The set-up screen is open again by now, so anything these checks find has leaked out of the
    // finished fight.
    EXPECT_FALSE(ProjectilePool::instance->Owner().GetInChildren<Projectile>());
    EXPECT_FALSE(cloud);
    EXPECT_FALSE(engine::Audio::IsPlaying("Perk_BoarLoop"));
    // The expected size is two units times the figures in one unit, so fallen figures must be
    // back, also for a kind whose unit holds several.
    EXPECT_EQ(Battle().PlayerArmySize(), 2 * std::ssize(Battle().GetFromCurrent(0)->GetAnimals()));
  }
}

TEST_F(BattleManagerTest, TheTutorialLevelsFallToWhatANewPlayerCanOwn) {
  const Owned left{Boar, 1, {{0, 2}}}, right{Boar, 1, {{4, 0}}}, merged{Boar, 2, {{4, 2}}};
  const Owned boar{Boar, 1, {{2, 1}}}, squirrel{Squirrel, 1, {{2, 0}}};
  // Index 0 offers only the two starting boars, and later indices add one boar or squirrel. The
  // rank-2 boar appears only at index 2, because twins on the grid do not merge before that.
  const std::vector<std::pair<int, std::vector<Owned>>> cases{
      {0, {left, right}},           {1, {left, right, boar}}, {1, {left, right, squirrel}}, {2, {left, right, boar}},
      {2, {left, right, squirrel}}, {2, {merged, boar}},      {2, {merged, squirrel}}};
  for (const auto& [levelIndex, army] : cases) {
    BootToSetUp(WithArmy(levelIndex, army));
    Start();
    // Play throws when its wait runs out, so a loss or a stalemate is reported with its level
    // index and the loop still tries the remaining armies.
    EXPECT_NO_THROW(Play("until EOR_Win 45")) << "level index " << levelIndex;
  }
}

TEST_F(BattleManagerTest, AMutualKillIsAWin) {
  BootToSetUp(WithArmy(4, {{Boar, 1, {{1, 0}}}}));
  Start();
  // No frame is run between the two sweeps, so by the next one neither side has a figure standing.
  for (const bool side : {true, false}) {
    for (const auto& figure : Battle().GetFriendlies(side)) figure->DieImmedietly();
  }
  // Going from level 4 to 5 shows that the draw also counts as a win for the campaign.
  Play("until EOR_Win 5\nexpect level 5");
}

TEST_F(BattleManagerTest, PauseFreezesTheFightAndGivingUpCostsNoNerf) {
  BootToSetUp(WithArmy(4, {{Boar, 1, {{1, 0}}}}));
  Start();
  Play("back\nuntil Pause 2");
  const auto frozen = Snapshot();
  Play("wait 3");
  EXPECT_EQ(Snapshot(), frozen);
  Play("tap Pause/Resume\nuntil HUD 2\nwait 0.5");
  // The figures must move again after resuming; otherwise the equality above could come from a
  // fight that stood still anyway.
  EXPECT_NE(Snapshot(), frozen);

  Play("tap HUD/Pause\nuntil Pause 2\ntap Pause/GiveUp\nuntil EOR_Lose 5\nexpect level 4");
  // The battle is lost, since the level stays at 4, yet the multiplier remains 1, which means no
  // nerf.
  EXPECT_EQ(Battle().CurrentNerfMultiplier(), 1);
}

TEST_F(BattleManagerTest, LossesEaseTheLevelUpToALimitAndAWinResetsIt) {
  // The saved nerf is in percent, so -15 stands for 0.85. The first loss takes off 10 more and
  // gives 0.75; the second would give 0.65 but stops at the limit of 0.7.
  BootToSetUp(WithArmy(8, {{Boar, 1, {{1, 0}}}}, {{"CurrentDamageNerf", -15}}));
  for (const float eased : {0.75f, 0.7f}) {
    Start();
    Play("until EOR_Lose 60\ntap EOR_Lose/Menu\nuntil MainMenu 5\nwait 1");
    EXPECT_FLOAT_EQ(Battle().CurrentNerfMultiplier(), eased);
    OpenSetUp();
  }
  // The win is forced because this army has just lost at this level twice.
  Battle().InstantWin(BattleManager::InstantWinType::PLAYER_WIN);
  Play("until EOR_Win 10");
  EXPECT_EQ(Battle().CurrentNerfMultiplier(), 1);
}

TEST_F(BattleManagerTest, TheNerfIsClampedOnLoadAndMovingEarnsItOnce) {
  Boot(Veteran(2, {{"CurrentDamageNerf", -500}}));
  EXPECT_FLOAT_EQ(Battle().CurrentNerfMultiplier(), 0.7f);

  BootToSetUp(WithArmy(2, {{Boar, 1, {{1, 0}}}}));
  player().Drag(Tile(1, 0), Tile(2, 1));
  player().Drag(Tile(2, 1), Tile(3, 1));
  // The two drags are both real moves, but only the first earns 5 percent. A result of 0.9 would
  // mean that each move was paid.
  EXPECT_FLOAT_EQ(Battle().CurrentNerfMultiplier(), 0.95f);
}

TEST_F(BattleManagerTest, ABossShrinksTwiceAndPaysItsGems) {
  BootToSetUp(WithArmy(9, {{Boar, 6, {{1, 0}}}, {Boar, 6, {{3, 0}}}}));
  // The scale sits on the container's object, not on the figure, so the size is read there, and
  // before the fight can change it.
  const Ref<SceneObject> boss = Battle().Side(false).at(0)->prefabContainer->Owner();
  // The decrease is a fraction: 0.2, for instance, would keep 0.8 of the size after one shrink and
  // 0.64 after two.
  const float size = boss->LocalScale().x, kept = 1 - Battle().BossSizeDecreasePercentage();
  Start();
  const Ref<Animal> figure = Battle().Side(false).at(0);
  // With no damage on either side, the boss's health changes only through the hits dealt below,
  // and the army cannot fall.
  for (const auto& friendly : Battle().Side(true)) friendly->damage = 0;
  figure->damage = 0;
  for (const float expected : {size * kept, size * kept * kept}) {
    // Two hits of 35 percent leave 65 and then 30 percent of the health, so the boss shrinks once
    // for each and is still alive for the pause.
    figure->Damage(figure->maxHealth * 0.35f, nullptr, AnimalTypes::Meelee);
    Play("wait 1");
    EXPECT_NEAR(boss->LocalScale().x, expected, 1e-3);
  }

  // The bar keeps its reading across a pause.
  Play("back\nuntil Pause 2\nback\nuntil HUD 2");
  // Both numbers are rounded up, so the label has to be built with the same rounding to match.
  EXPECT_TRUE(Shows(fmt::format("{}/{}", CeilToInt(figure->health), CeilToInt(figure->maxHealth))));
  figure->Damage(figure->maxHealth, nullptr, AnimalTypes::Meelee);
  Play("until EOR_WinBoss 5\ntap EOR_WinBoss/Menu\nuntil MainMenu 5\nexpect level 10\nexpect gems 10");
}

TEST_F(BattleManagerTest, DrawingDoesNotChangeABattle) {
  std::vector<decltype(Snapshot())> results;
  const auto now = options.now;
  for (const bool drawn : {false, true}) {
    // Each run starts at the same virtual time, which leaves the screenshots as the intended
    // difference between them.
    Clock::SetVirtual(now);
    BootToSetUp(WithArmy(8, {{Boar, 3, {{1, 0}}}, {Squirrel, 3, {{2, 1}}}, {Hawk, 3, {{3, 2}}}}));
    Start();
    for (int second = 0; second < 4; ++second) {
      player().Wait(1);
      if (drawn) player().Shot(profile.Path() / "shot.png");
    }
    results.push_back(Snapshot());
  }
  // The floats are compared exactly, so even a tiny drift caused by drawing fails the test.
  EXPECT_EQ(results[0], results[1]);
}

}  // namespace
}  // namespace test
