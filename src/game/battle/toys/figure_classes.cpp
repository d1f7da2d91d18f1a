// The table of figure classes.
#include "game/battle/toys/figure_classes.h"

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

template <class Figure>
Animal& Add(SceneObject& object) {
  return object.Add<Figure>();
}

constexpr std::pair<std::string_view, FigureClass> kClasses[] = {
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
  const auto found = std::ranges::find(kClasses, name, &std::pair<std::string_view, FigureClass>::first);
  return found == std::end(kClasses) ? nullptr : found->second;
}

}  // namespace game
