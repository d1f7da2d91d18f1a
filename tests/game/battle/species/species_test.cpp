// The older species, from a catalogue of their own: each fights as its twin does, but for its differences.
#include <nlohmann/json.hpp>

#include "engine/base/assets.h"
#include "engine/render/model_renderer.h"
#include "game/battle/catalogue/animals_container.h"
#include "game/battle/figures/animal_pool.h"
#include "game/battle/figures/animal_prefab_container.h"
#include "game/battle/projectiles/projectile_pool.h"
#include "game/battle/species/lone_species.h"
#include "game/core/master_manager.h"
#include "support/perk_trials.h"

namespace game {
namespace {

using Json = nlohmann::ordered_json;

// Runs the older species by dressing a toy's unit file as each of them. Enlist swaps the class,
// clips and perk values in that file, adds the result to the catalogue, and rebuilds the figure
// pool from it. Twins keep their toy's perk values apart from a few changes and have to pass the
// toy's own trials; lone species bring a whole perk and have tests written for them. Duel builds
// on Enlist and sets the species against an enemy that does no damage, after which tests follow
// sounds, health and shots in flight.
struct Species {
  // Appended to "Animal_", this gives the class that plays the species. It also names the test.
  std::string name;
  // The toy whose unit file, and so whose kind, it borrows.
  std::string toy;
  // The trials listen for this in place of the sound listed for the toy's perk.
  std::string sound{};
  // The toy's own sounds, which it never plays.
  std::vector<std::string> toySounds{};
  // The trigger of its perk move, and the operation that the move calls.
  std::string trigger{}, event{};
  // A twin's are laid over its toy's perk values; a lone species' are its whole perk.
  std::string perk = "{}";
};

// Supplies the text that the test suites use as the parameter's name, so each species' name must
// be unique and made of letters, digits or underscores.
void PrintTo(const Species& species, std::ostream* out) { *out << species.name; }

// Rows may stop early. Without a trigger the species gets no perk move, and without a perk the
// toy's values stay as they are. The camel, for example, plays the ArmyJet kind, and its BigAttack
// move calls Spit.
const Species kTwins[] = {
    {"Bear",
     "Tankasaurus",
     "Perk_BearLaserShoot",
     {"Perk_Tanksaurus", "Perk_TanksaurusLaser"},
     "",
     "",
     R"({"laserFX": {"effect": "perks/Sparks"}})"},
    {"Boar", "Barbarian", "Perk_BoarEnd", {"Perk_Barbarian", "Perk_BarbarianLoop", "Perk_BarbarianEnd"}},
    {"BomberBird", "DinoMite", "Perk_BomberBird", {"Perk_DinomiteExplode"}},
    {"Buffalo", "BeanieBeast", "Perk_Buffalo", {"Perk_BeanieBeast"}},
    {"Camel", "ArmyJet", "Perk_CamelSpit", {"Perk_ArmyJet"}, "BigAttack", "Spit"},
    {"Cat", "BlockyMan", "Perk_Cat", {"Perk_BlockyMan"}},
    {"Deer", "FairyPrincess", "Perk_Deer", {"Perk_FairyPrincess"}},
    {"Dog", "LoveBear", "Perk_Dog", {"Perk_LoveBear"}, "Shout", "Bark"},
    {"Elephant", "RoboDog", "Perk_Elephant", {"Perk_RoboDog"}, "Slam", "Stomp"},
    {"Fox",
     "Ninja",
     "Perk_FoxEmerge",
     {"Perk_Ninja", "Perk_NinjaEmerge"},
     "",
     "",
     R"({"emergeCurve": [[0, -0.35], [1, 0]], "burrowFX": {"effect": "perks/Smoke"},
         "dirtTrailFX": {"effect": "perks/Rush"}})"},
    {"Giraffe", "BlockyKnight", "Perk_Giraffe", {"Perk_BlockyKnight"}, "Slam", "Thrash"},
    {"Goose", "ChipperChimp", "Perk_Goose", {"Perk_ChipperChimp"}, "Shout", "Honk"},
    {"Gorilla", "ArmyTank", "Perk_Gorilla", {"Ranged_Tank"}},
    {"Hawk", "Helicopter", "SFX_Melee", {"Perk_Helicopter"}},
    {"Hippo", "RCRacer", "Perk_Hippo", {"Perk_RCRacer"}, "BigAttack", "Chomp"},
    {"Horse", "MegaSaurus", "Perk_Horse", {"Perk_Megasaurus"}, "Slam", "HorseKick"},
    {"Kangaroo", "MrPunchy", "Perk_Kangaroo", {"Perk_MrPunchy"}, "Kick", "StunPunch"},
    {"Lion", "CombatBot", "Perk_Lion", {"Perk_CombatBot"}, "BigAttack", "BleedAnimal"},
    {"Llama", "RescueRacer", "Perk_Llama", {"Perk_RescueRacer"}, "Shout", "Taunt"},
    {"Monkey", "CombatJOE", "Perk_Monkey", {"Perk_CombatJoe"}},
    {"Ostrich", "Troll", "Perk_OstrichLoop", {"Perk_HopGoblen"}},
    {"Panda", "LizardLauncher", "Perk_Panda", {"Perk_LaserLizard", "SFX_RangedRocket"}},
    {"Panther", "Overlord", "Perk_Panther", {"Perk_Overlord"}, "BigAttack", "BehindAttack"},
    {"Peacock", "PiggyBank", "Perk_Peacock", {"Perk_PiggyBank"}, "Slam", "Dance"},
    {"Ram", "Pony", "Perk_Ram", {"Perk_Horse"}, "BigAttack", "Ram"},
    {"Rhino", "CuteCruiser", "Perk_Rhino", {"Perk_CuteCruiser"}},
    {"Squirrel", "ArmySquad", "Perk_Squirrel", {"Perk_ArmySquad"}},
    {"Tiger", "WolfRider", "Perk_TigerLaunch", {"Perk_WolfRider"}, "BigAttack", "Stun"},
    {"Vulture", "Drone", "Perk_VultureSquawk", {"Perk_Drones"}},
    {"Wolf", "GreedyHippo", "Perk_Wolf", {"Perk_GreedyHippo"}, "BigAttack", "Rend"},
};

// Several chances are set to 1, so that a perk is certain to come up and its test need not wait
// for luck.
const Species kLone[] = {
    {"Chameleon",
     "Pony",
     "",
     {},
     "",
     "",
     R"({"chanceToBeInvisible": 0.2, "timeInvisible": 1, "chameleonInvisbleCurve": [[0, 1], [1, 0.5]]})"},
    {"Chicken", "Pony", "", {}, "", "", R"({"attackOffsetTime": 0.3})"},
    {"Cobra",
     "LizardLauncher",
     "",
     {},
     "",
     "",
     R"({"projectileType": "Poison", "projectileSpeed": 9, "chanceToUsePerk": 1, "poisonPoolFX": "PoisonPoolSmall", "poisonPoolRange": 2,
         "poisonPoolLifespan": 2})"},
    {"Crocodile",
     "Pony",
     "",
     {},
     "BigAttack",
     "Chomp",
     R"({"chanceToChomp": 1, "percentHealed": 0.5, "basedOnHealth": false, "chompStunLevel": "Light"})"},
    {"Komodo",
     "LizardLauncher",
     "",
     {},
     "",
     "",
     R"({"projectileType": "Poison", "projectileSpeed": 9, "chanceToUsePerk": 1})"},
    {"Turtle", "Pony", "", {}, "", "", R"({"chanceToShellUp": 1, "shellDamageModifier": 0.25})"},
    {"Template", "Pony"},
};

// Builds a jab that calls the given operations in their order, all at the same time of 0.5.
Json Move(std::vector<std::string> events) {
  Json move{{"move", "Jab"}};
  for (const auto& event : events) move["events"].push_back({{"at", 0.5}, {"name", event}});
  return move;
}

class SpeciesTest : public PerkTrialTest {
 protected:
  // From here on the toy's kind is played by the species.
  Animals Enlist(const Species& species) {
    // The last argument makes the parser accept comments in the unit file, and the one before it
    // makes bad JSON throw.
    Json file = Json::parse(Assets::ReadText("units/toys/" + species.toy + ".json"), nullptr, true, true);
    file["class"] = "Animal_" + species.name;
    // One fixed id is enough, because each test enlists a single species.
    file["id"] = 100;
    // Only the rig survives from the toy's clips. Its triggers go too, so a perk move exists only
    // if the species adds one below.
    file["clips"] = {{"rig", file["clips"]["rig"]}, {"attack", Move({"Attack"})}};
    // The bites of these two hit as well.
    const bool hits = species.name == "Tiger" || species.name == "Wolf";
    if (!species.trigger.empty()) {
      // For these two species the ordinary attack comes first and the perk's operation second,
      // within one move.
      file["clips"]["triggers"][species.trigger] = hits ? Move({"Attack", species.event}) : Move({species.event});
    }
    const bool twin = std::ranges::find(kTwins, species.name, &Species::name) != std::end(kTwins);
    if (twin) {
      // Merging replaces only the keys that are named: the bear changes laserFX and keeps all the
      // other values of its toy.
      file["perk"].update(Json::parse(species.perk));
    } else {
      // Assigning drops every value of the toy's perk, so nothing of it can leak into a lone
      // species.
      file["perk"] = Json::parse(species.perk);
    }

    // This is a copy, which it has to be, as the container it comes from is replaced below.
    auto units = MasterManager::AnimalsContainer().AllAnimals();
    // The kind is read from the toy's data and is not changed, so the species is asked for by its
    // toy's kind.
    const Animals kind = units.emplace_back(Data::ReadInto(file.dump(), species.name, ReadAnimalUnit)).animalEnum;
    MasterManager::AnimalsContainer() = AnimalsContainer(std::move(units));
    MasterManager::AnimalsContainer().Initialise();
    // The pool comes last, after the catalogue is complete, so that the figures it supplies belong
    // to the new entry.
    AnimalPool::Instance().Initialise();
    return kind;
  }
  // Looks a species up by name, among the twins first. The name must be in one of the two tables.
  Animals Enlist(std::string_view name) {
    const auto twin = std::ranges::find(kTwins, name, &Species::name);
    return Enlist(twin != std::end(kTwins) ? *twin : *std::ranges::find(kLone, name, &Species::name));
  }

  // Starts a battle of the species against a harmless enemy.
  template <class Figure = Animal>
  Figure& Duel(std::string_view name, float distance = 3) {
    // With the species at -2 and the enemy at distance - 2, the gap is exactly the distance asked
    // for: the default of 3 puts the enemy at z 1.
    Animal& figure = Dummy(arena->AddFriend({Enlist(name), {0, 0, -2}}));
    // A round 10 per hit lets the tests read the number of hits from the health lost.
    figure.damage = 10;
    enemy = AddDummyEnemy({0, 0, distance - 2});
    enemy->damage = 0;
    arena->Start();
    // The cast throws if the unit file produced another class than the test expects.
    return dynamic_cast<Figure&>(figure);
  }
  // Waits up to 10 seconds for the sound. The count is not reset here, so a sound that has already
  // played succeeds at once.
  bool Hears(const std::string& sound) {
    return arena->RunUntil([&] { return timesPlayed[sound] > 0; }, 10);
  }
  // Returns the health actually lost to one hit, which may be less than the amount when a perk
  // softens or blocks it.
  float Suffers(Animal& figure, float amount) {
    const float before = figure.health;
    figure.Damage(amount, enemy, AnimalTypes::Meelee);
    return before - figure.health;
  }
  // Pauses and resumes in the middle of a perk, so that a perk which ends or restarts because of a
  // pause is noticed.
  void PauseBriefly() {
    for (const bool paused : {true, false}) {
      MasterManager::SetPaused(paused);
      player().RunFrames(5);
    }
  }

  Ref<Animal> enemy;
};

class EveryTwinTest : public SpeciesTest, public testing::WithParamInterface<Species> {};

TEST_P(EveryTwinTest, PassesItsToysTrialsWithItsOwnClipsAndSounds) {
  const auto perks = EveryPerk();
  // Enlisting returns the toy's kind, which finds the toy's trials. The entry is copied, so the
  // changed sound affects this test only.
  Perk perk = *std::ranges::find(perks, Enlist(GetParam()), &Perk::kind);
  perk.sound = GetParam().sound;
  RunTrials(perk);
  // These counts are read after all the trials, so a single slip into the toy's sound anywhere in
  // them fails.
  for (const auto& sound : GetParam().toySounds) EXPECT_EQ(timesPlayed[sound], 0) << sound;
}

INSTANTIATE_TEST_SUITE_P(, EveryTwinTest, testing::ValuesIn(kTwins), testing::PrintToStringParamName());

// Derives from the twins' fixture only for its parameter. Tests belong to the suite they are
// declared in, so the lone species do not run the toys' trials.
class EveryLoneSpeciesTest : public EveryTwinTest {};

TEST_P(EveryLoneSpeciesTest, FightsItselfToAnEnd) {
  const Animals kind = Enlist(GetParam());
  // Both sides are the same species, so its perk is also used against itself, with rank 4 facing
  // rank 3.
  arena->AddFriend({kind, {0, 0, -2}, 4});
  arena->AddEnemy({kind, {0, 0, 2}, 3});
  arena->Start();
  EXPECT_TRUE(arena->RunToEnd(60));
}

INSTANTIATE_TEST_SUITE_P(, EveryLoneSpeciesTest, testing::ValuesIn(kLone), testing::PrintToStringParamName());

TEST_F(SpeciesTest, ARankChangesTheStatsButNotTheModel) {
  Animal& figure = arena->AddFriend({Enlist("Template"), {}});
  const auto body = figure.BodyRenderer();
  const float health = figure.maxHealth;
  figure.prefabContainer->Reset(true, 10);
  player().RunFrames();
  EXPECT_GT(figure.maxHealth, health);
  // The renderer must be the same object as before, not merely a similar one.
  EXPECT_EQ(figure.BodyRenderer(), body);
  EXPECT_EQ(body->meshLevel, 1);
}

TEST_F(SpeciesTest, ItsExtentsFollowItsPose) {
  Animal& figure = arena->AddFriend({Enlist("Template"), {}});
  const Vec3 atRest = figure.AnimalExtents();
  // The move is triggered by hand without a battle, so the extents can change only through the
  // pose.
  figure.BodyRenderer()->animator->SetTrigger("Attack");
  EXPECT_TRUE(arena->RunUntil([&] { return glm::distance(figure.AnimalExtents(), atRest) > 0.05f; }, 1));
}

TEST_F(SpeciesTest, OnTheMenuABoarIdlesWhereItsToyWouldWander) {
  const int id = MasterManager::AnimalsContainer().GetIDFromEnum(Enlist("Boar"));
  Animal& boar = *MasterManager::AnimalsContainer().InstantiateAnimal(id)->GetAnimalScript();
  boar.prefabContainer->Reset(true, 1, -1, true);
  boar.Activate(true);
  // There is no battle and no enemy here, so the search finds no target and the figure settles
  // into its state without one.
  boar.ForceCheckForNewTarget();
  EXPECT_EQ(boar.CurrentState(), AnimalStates::Idle);
}

TEST_F(SpeciesTest, AFoxStoppedUnderGroundComesUpWhereItHasGotTo) {
  Animal& fox = Duel("Fox");
  // Under ground only the design container travels. It has passed z 0 while the figure itself is
  // still recorded near its start at -2.
  ASSERT_TRUE(arena->RunUntil([&] { return fox.designContainer->Position().z > 0; }, 5));
  EXPECT_LT(fox.designContainer->Position().y, -0.3f);
  EXPECT_NEAR(fox.Position().z, -2, 0.8f);
  // As if its target had gone while it travelled.
  fox.SetTargetAnimal({});
  fox.Deactivate();
  // Stopping moves the figure to where its body had got to, at about 0, and not back to -2 or on
  // to the enemy at 1.
  EXPECT_NEAR(fox.Position().z, 0, 0.3f);
  // The body's offset must return to zero along with that move, or the fox would be drawn as far
  // ahead of its new place again.
  EXPECT_EQ(fox.designContainer->LocalPosition(), Vec3{});
  // The target cleared above has been found again by the time the fox is back on the surface.
  EXPECT_EQ(fox.TargetAnimal(), enemy);
}

TEST_F(SpeciesTest, APandasVolleyComesOnTopOfItsShot) {
  Duel("Panda");
  ASSERT_TRUE(arena->RunUntil([&] { return timesPlayed["Perk_Panda"] > 0; }, 40));
  // The four include the ordinary shot, unlike the komodo's five, which replace it.
  EXPECT_EQ(ShotsInFlight(), 4);
  EXPECT_EQ(timesPlayed["SFX_RangedRocket"], 0);
}

TEST_F(SpeciesTest, AChameleonIsUnhurtFromTheHitThatHidesItUntilItShowsAgain) {
  auto& chameleon = Duel<Animal_Chameleon>("Chameleon", 10);
  chameleon.chanceToBeInvisible = 1;
  // The hit that sets off the hiding is itself swallowed whole.
  EXPECT_EQ(Suffers(chameleon, 8), 0);
  // With the chance at 0 no new hiding can start, so the next hit is blocked only if the first
  // hiding has lasted through the pause.
  chameleon.chanceToBeInvisible = 0;
  PauseBriefly();
  EXPECT_EQ(Suffers(chameleon, 8), 0);
  EXPECT_FALSE(chameleon.Targetable());
  EXPECT_GT(chameleon.BodyRenderer()->material.stealth, 0.5f);
  // This is just longer than the hiding time of 1.
  player().Wait(1.1);
  EXPECT_TRUE(chameleon.Targetable());
  EXPECT_EQ(chameleon.BodyRenderer()->material.stealth, 0);
  EXPECT_EQ(Suffers(chameleon, 8), 8);
}

TEST_F(SpeciesTest, AChickenHitsTwiceForEachUseOfItsPerk) {
  Duel("Chicken");
  ASSERT_TRUE(arena->RunUntil([&] { return timesPlayed["Perk_Squirrel"] == 3; }, 10));
  // When the sound plays for the third time, two uses are complete and the third has not landed: 2
  // uses of 2 hits at 10 each make 40.
  EXPECT_EQ(Lost(*enemy), 40);
}

TEST_F(SpeciesTest, ACobrasPoolPoisonsABystander) {
  // Added before Duel, which starts the battle. It stands about 1.1 from the enemy, within the
  // pool's range of 2, but further from the cobra, so the enemy is the one aimed at.
  const Animal& bystander = AddDummyEnemy({1, 0, 1.5f});
  Duel("Cobra");
  EXPECT_TRUE(arena->RunUntil([&] { return bystander.IsPoisoned() && enemy->IsPoisoned(); }, 5));
}

TEST_F(SpeciesTest, ACrocodilesChompStunsHitsAndHeals) {
  Animal& crocodile = Duel("Crocodile");
  crocodile.health = 20;
  ASSERT_TRUE(arena->RunUntil([&] { return enemy->IsStunned(); }, 10));
  EXPECT_EQ(Lost(*enemy), 10);
  // Half of the damage dealt comes back as health: 0.5 of 10 is 5, added to 20.
  EXPECT_EQ(crocodile.health, 25);
}

TEST_F(SpeciesTest, AKomodoSpitsFivePoisonedShotsInPlaceOfOne) {
  Duel("Komodo");
  ASSERT_TRUE(Hears("Perk_KomodoDragon"));
  EXPECT_EQ(ShotsInFlight(), 5);
  EXPECT_TRUE(arena->RunUntil([&] { return enemy->IsPoisoned(); }, 5));
}

TEST_F(SpeciesTest, ATurtlesShellSoftensHitsForItsTimeAndNotInABattleWithoutThePerk) {
  auto& turtle = Duel<Animal_Turtle>("Turtle");
  EXPECT_EQ(Suffers(turtle, 8), 8);
  ASSERT_TRUE(Hears("Perk_TurtleStart"));
  const double shelledAt = Time::Now();
  // The shell lets a quarter through, and 0.25 of 8 is 2.
  EXPECT_EQ(Suffers(turtle, 8), 2);
  PauseBriefly();
  ASSERT_TRUE(Hears("Perk_TurtleEnd"));
  // The shell lasts 3 seconds, and the brief pause inside it must fit within the tolerance.
  EXPECT_NEAR(Time::Now() - shelledAt, 3, 0.2);
  EXPECT_EQ(Suffers(turtle, 8), 8);

  // Clearing the arena interrupts this shell, so it never reaches its normal end.
  turtle.ShellUp();
  arena->Clear();
  arena->AddFriend({Animals::Boar, {0, 0, -4}});
  // The pool has to return the very same figure, or the last check would say nothing about what
  // the interrupted shell left behind.
  ASSERT_EQ(&arena->AddEnemy({turtle.animalEnum, {0, 0, 4}}), &turtle);
  arena->Start();
  EXPECT_EQ(Suffers(turtle, 8), 8);
}

}  // namespace
}  // namespace game
