// The diorama's stands and its fighters, in the running game.
#include "game/progression/areas/menu_diorama.h"

#include "engine/animation/animator.h"
#include "engine/navigation/nav_agent.h"
#include "engine/navigation/nav_mesh.h"
#include "game/battle/army/army_manager.h"
#include "game/battle/catalogue/animals_container.h"
#include "game/battle/figures/animal.h"
#include "game/battle/figures/animal_prefab_container.h"
#include "game/battle/flow/battle_manager.h"
#include "game/core/master_manager.h"
#include "game/progression/areas/animal_menu.h"
#include "game/progression/areas/menu_toy_container.h"
#include "game/progression/wallet/inventory_manager.h"
#include "support/game_test.h"

namespace game {
namespace {

using Behaviour = MenuToyContainer::MenuToyBehaviour;

// Boots the game to its menu and works on the live diorama there: the tests place toys on its
// stands, spawn skirmishers or build fighters by hand, let frames run through Play, then read
// positions and targets back. The constructor has to boot first, because Diorama() dereferences
// the active instance. Tests whose figures walk call AddFloor before they place them.
class DioramaTest : public test::GameTest {
 protected:
  DioramaTest() { BootToMenu(test::Undisturbed(4)); }

  static MenuDiorama& Diorama() { return *MenuDiorama::activeInstance; }
  static void AddFloor() { Diorama().Owner().Add<NavMesh>(Vec2{16, 16}); }
  static auto StandsInUse() {
    return std::ranges::count_if(Diorama().menuToyContainers,
                                 [](const auto& stand) { return bool(stand->animalPrefab); });
  }

  // The agent, death pivot and animator are wired by hand before Initialise and Activate run. Home
  // is a separate child object at the starting point, so it stays put while the fighter walks
  // away.
  static Animal_Menu& AddFighter(bool isPlayer, Vec3 home) {
    SceneObject& object = Diorama().Owner().AddChild("Fighter", home);
    auto& fighter = object.Add<Animal_Menu>();
    fighter.agent = object.Add<NavAgent>();
    fighter.deathPivot = object;
    fighter.animator = object.Add<Animator>();
    fighter.Initialise(isPlayer, Diorama(), Diorama().Owner().AddChild("Home", home));
    fighter.Activate();
    return fighter;
  }
};

TEST_F(DioramaTest, AToyFromAChestIsOnAStandWhenTheMenuReturns) {
  const auto before = StandsInUse();
  MasterManager::InventoryManager().AddToChests(1, ChestTypes::BasicChest);
  Play("clock 7200\ntap MainMenu/BasicChest\nuntil Unlock 2\nback\nuntil MainMenu 2\nwait 0.5");
  EXPECT_EQ(StandsInUse(), before + 1);
}

TEST_F(DioramaTest, AFlyerLiesDownAndItsStandStaysLying) {
  const auto& kinds = MasterManager::AnimalsContainer().AllAnimals();
  MenuToyContainer& stand = *Diorama().menuToyContainers.front();
  stand.toyBehaviour = Behaviour::Standing;
  stand.Init(std::ranges::find(kinds, AnimalTypes::Flying, &AnimalUnit::animalType)->id, 1);
  // The flyer changed the stand's own toyBehaviour from Standing to Lying, and placing a boar
  // afterwards does not change it back.
  stand.Init(static_cast<int>(Animals::Boar), 1);
  EXPECT_EQ(stand.toyBehaviour, Behaviour::Lying);
}

TEST_F(DioramaTest, EveryKindWalksOffAMovingStandAndJoinsNoBattle) {
  AddFloor();
  MenuToyContainer& stand = *Diorama().menuToyContainers.front();
  stand.toyBehaviour = Behaviour::Moving;
  stand.Owner().SetLocalPosition({5, 0, 5});
  for (const AnimalUnit& kind : MasterManager::AnimalsContainer().AllAnimals()) {
    stand.Init(kind.id, 1);
    const Animal& figure = *stand.animalPrefab->GetAnimalScript();
    // Taken anew for each kind once Init has placed its figure, so the distance after a second is
    // that figure's own walk.
    const Vec3 start = figure.Position();
    Play("wait 1");
    EXPECT_GT(glm::distance(figure.Position(), start), 0.1f) << EnumName(kind.animalEnum);
  }
  EXPECT_EQ(MasterManager::BattleManager().PlayerArmySize(), 0);
}

TEST_F(DioramaTest, ASkirmisherIsALoneMeleeToyNearItsPoint) {
  AddFloor();
  for (const bool isPlayer : {true, false}) {
    const auto unit = Diorama().SpawnAnimal(isPlayer);
    ASSERT_TRUE(unit);
    EXPECT_EQ(unit->GetAnimals().size(), 1u);
    const auto& point = isPlayer ? Diorama().playerDefensePoint : Diorama().enemySpawnPoint;
    // Height is left out: an offset of 0.6 in x and 0.8 in z gives 1.0 and passes, whatever y is.
    const Vec3 offset = unit->GetAnimalScript()->Position() - point->Position();
    EXPECT_LE(std::hypot(offset.x, offset.z), 1.01f);
  }
  Play("wait 2");
}

TEST_F(DioramaTest, ALightFighterChasesItsTargetAndSendsItHome) {
  AddFloor();
  Animal_Menu &toy = AddFighter(true, {-5, 0, -6}), &foe = AddFighter(false, {5, 0, -6});
  toy.target = foe;
  foe.target = toy;
  Play("wait 6");
  EXPECT_LT(glm::distance(toy.Owner().Position(), foe.Owner().Position()), 1.f);

  // Five blows from foe are too few to end the chase. The loop after them has no limit of its own
  // and ends once a blow from toy clears toy.target.
  for (int hit = 0; hit < 5; ++hit) foe.Attack();
  EXPECT_TRUE(foe.target);
  while (toy.target) toy.Attack();
  // No frame has run since the last blow, so the attack itself puts the beaten foe back at x = 5.
  // The winner gets six seconds further down to walk home.
  EXPECT_NEAR(foe.Owner().LocalPosition().x, 5, 0.1);
  foe.CheckTarget(2);
  EXPECT_FALSE(foe.target);
  Play("wait 6");
  EXPECT_NEAR(toy.Owner().LocalPosition().x, -5, 0.3);
}

}  // namespace
}  // namespace game
