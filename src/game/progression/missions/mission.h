// One daily mission. The enumerations' names are part of the saved text.
#pragma once

#include <string>

#include "game/battle/catalogue/animal_enums.h"
#include "game/prelude.h"

namespace game {

NAMED_ENUM(Missions, OpenChests, KillAnimals, LevelUpAnimals, KillSpecificAnimals, CoinsFromIdle, BattleVictories,
           TriggerPerks, GetNewAnimals, CoinsFromAds)
NAMED_ENUM(MissionDifficulty, Easy, Medium, Hard)

struct Mission {
  Missions missionID = Missions::OpenChests;
  MissionDifficulty difficulty = MissionDifficulty::Easy;
  int progress = 0;
  int goal = 0;
  bool claimed = false;
  // Its completion has been toasted.
  bool notified = false;
  // The kind to defeat, for KillSpecificAnimals.
  Animals animal{};

  bool Complete() const { return progress == goal; }
  // The target's name in the current language, or "any".
  std::string CurrentTargetAsString() const;
};

}  // namespace game
