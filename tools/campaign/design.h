// The short description from which the levels are generated. design.json says what each field does.
#pragma once

#include <map>

#include "game/battle/catalogue/animal_enums.h"
#include "game/progression/levels/areas.h"
#include "game/ui/localisation/loc_ids.h"

namespace campaign {

using namespace game;

// Five rows of seven letters, the front row first.
using Shape = std::vector<std::string>;

struct Rewards {
  float coinFactor = 1;
  int gems = 0, basicChests = 0, epicChests = 0;
};

// One place in every stage's run of ten levels.
struct Beat {
  float pressure = 0, seconds = 0;
  Rewards rewards;
};

// What stages and challenges have in common.
struct Theme {
  LocIDs name{};
  Vec2i grid{0};
  std::vector<std::string> shapes;
  std::vector<Animals> cast;
};

struct Stage : Theme {
  Animals boss{};
  LocIDs bossName{};
};

struct Series : Theme {
  std::string challenge, file;
  float gridDistance = 0, pressure = 0;
  int levels = 0;
  Vec2i matches{0};
};

struct Opening {
  std::vector<std::string> army;
  float health = 1, damage = 1;
};

struct Design {
  std::map<char, std::vector<Animals>> roles;
  std::map<std::string, Shape> shapes;
  int packToysFrom = 0;
  Curve coins, ease, crowd;
  std::vector<Beat> beats;
  std::vector<Opening> opening;
  std::vector<Stage> stages;
  std::vector<Series> challenges;
};

void Read(const Data& data, Design& design);

}  // namespace campaign
