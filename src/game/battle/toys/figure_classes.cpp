// The table of figure classes.
#include "game/battle/toys/figure_classes.h"

#include "game/battle/species/lone_species.h"
#include "game/battle/species/twin_species.h"
#include "game/battle/species/variant_species.h"
#include "game/battle/toys/chance_toys.h"
#include "game/battle/toys/charging_toys.h"
#include "game/battle/toys/flying_toys.h"
#include "game/battle/toys/leaping_toys.h"
#include "game/battle/toys/ranged_toys.h"
#include "game/battle/toys/reacting_toys.h"
#include "game/battle/toys/timed_toys.h"
#include "game/battle/toys/toy_ninja.h"
#include "game/battle/toys/trick_toys.h"

namespace game {
namespace {

// Turns the name of a figure class into a function that puts that class's component on an object.
// Each row of kClasses pairs a name with its own instantiation of Add; FindFigureClass searches
// the rows and FigureClassNames lists their names, so one new row serves both. Looking a name up
// changes no object: the component is added when the caller calls the function it got.
template <class Figure>
Animal& Add(SceneObject& object) {
  // The result is handed back as an Animal&, so a class that does not derive from Animal fails to
  // compile here.
  return object.Add<Figure>();
}

// The name and the class in a row are not checked against each other, so a slip in either still
// compiles and builds the wrong figure or makes a name unknown. The order of the rows does not
// matter to the search, but of two rows with the same name only the first would be found.
constexpr std::pair<std::string_view, FigureClass> kClasses[] = {
    {"Animal_Bear", Add<Animal_Bear>},
    {"Animal_Boar", Add<Animal_Boar>},
    {"Animal_BomberBird", Add<Animal_BomberBird>},
    {"Animal_Buffalo", Add<Animal_Buffalo>},
    {"Animal_Camel", Add<Animal_Camel>},
    {"Animal_Cat", Add<Animal_Cat>},
    {"Animal_Chameleon", Add<Animal_Chameleon>},
    {"Animal_Chicken", Add<Animal_Chicken>},
    {"Animal_Cobra", Add<Animal_Cobra>},
    {"Animal_Crocodile", Add<Animal_Crocodile>},
    {"Animal_Deer", Add<Animal_Deer>},
    {"Animal_Dog", Add<Animal_Dog>},
    {"Animal_Elephant", Add<Animal_Elephant>},
    {"Animal_Fox", Add<Animal_Fox>},
    {"Animal_Giraffe", Add<Animal_Giraffe>},
    {"Animal_Goose", Add<Animal_Goose>},
    {"Animal_Gorilla", Add<Animal_Gorilla>},
    {"Animal_Hawk", Add<Animal_Hawk>},
    {"Animal_Hippo", Add<Animal_Hippo>},
    {"Animal_Horse", Add<Animal_Horse>},
    {"Animal_Kangaroo", Add<Animal_Kangaroo>},
    {"Animal_Komodo", Add<Animal_Komodo>},
    {"Animal_Lion", Add<Animal_Lion>},
    {"Animal_Llama", Add<Animal_Llama>},
    {"Animal_Monkey", Add<Animal_Monkey>},
    {"Animal_Ostrich", Add<Animal_Ostrich>},
    {"Animal_Panda", Add<Animal_Panda>},
    {"Animal_Panther", Add<Animal_Panther>},
    {"Animal_Peacock", Add<Animal_Peacock>},
    {"Animal_Ram", Add<Animal_Ram>},
    {"Animal_Rhino", Add<Animal_Rhino>},
    {"Animal_Squirrel", Add<Animal_Squirrel>},
    {"Animal_Template", Add<Animal_Template>},
    {"Animal_Tiger", Add<Animal_Tiger>},
    {"Animal_Turtle", Add<Animal_Turtle>},
    {"Animal_Vulture", Add<Animal_Vulture>},
    {"Animal_Wolf", Add<Animal_Wolf>},
    {"Toy_ArmyJet", Add<Toy_ArmyJet>},
    {"Toy_ArmySquad", Add<Toy_ArmySquad>},
    {"Toy_ArmyTank", Add<Toy_ArmyTank>},
    {"Toy_Barbarian", Add<Toy_Barbarian>},
    {"Toy_BeanieBeast", Add<Toy_BeanieBeast>},
    {"Toy_BlockyKnight", Add<Toy_BlockyKnight>},
    {"Toy_BlockyMan", Add<Toy_BlockyMan>},
    {"Toy_Chess", Add<Toy_Chess>},
    {"Toy_ChipperChimp", Add<Toy_ChipperChimp>},
    {"Toy_CombatBot", Add<Toy_CombatBot>},
    {"Toy_CombatJOE", Add<Toy_CombatJOE>},
    {"Toy_CuteCruiser", Add<Toy_CuteCruiser>},
    {"Toy_DinoMite", Add<Toy_DinoMite>},
    {"Toy_Drone", Add<Toy_Drone>},
    {"Toy_FairyPrincess", Add<Toy_FairyPrincess>},
    {"Toy_GreedyHippo", Add<Toy_GreedyHippo>},
    {"Toy_Helicopter", Add<Toy_Helicopter>},
    {"Toy_LizardLauncher", Add<Toy_LizardLauncher>},
    {"Toy_LoveBear", Add<Toy_LoveBear>},
    {"Toy_MegaSaurus", Add<Toy_MegaSaurus>},
    {"Toy_MrPunchy", Add<Toy_MrPunchy>},
    {"Toy_Ninja", Add<Toy_Ninja>},
    {"Toy_Overlord", Add<Toy_Overlord>},
    {"Toy_PiggyBank", Add<Toy_PiggyBank>},
    {"Toy_Pony", Add<Toy_Pony>},
    {"Toy_RCRacer", Add<Toy_RCRacer>},
    {"Toy_RescueRacer", Add<Toy_RescueRacer>},
    {"Toy_RoboDog", Add<Toy_RoboDog>},
    {"Toy_Tankasaurus", Add<Toy_Tankasaurus>},
    {"Toy_Troll", Add<Toy_Troll>},
    {"Toy_WolfRider", Add<Toy_WolfRider>},
};

}  // namespace

FigureClass FindFigureClass(std::string_view name) {
  // Compares the name alone, through the projection onto first, and exactly: "Toy_Troll" finds its
  // row, "Toy_troll" finds none.
  const auto found = std::ranges::find(kClasses, name, &std::pair<std::string_view, FigureClass>::first);
  // The caller must test for null before calling the result.
  return found == std::end(kClasses) ? nullptr : found->second;
}

std::span<const std::string_view> FigureClassNames() {
  // Built once, at the first call, and kept for later ones. It has to be static because the span
  // returned below only points into it; the vector must not be changed afterwards, or spans
  // already handed out could dangle.
  static const auto names = [] {
    std::vector<std::string_view> all;
    for (const auto& [name, _] : kClasses) all.push_back(name);
    return all;
  }();
  return names;
}

}  // namespace game
