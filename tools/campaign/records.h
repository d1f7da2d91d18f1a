// The two tables that the tool keeps: the bot's battles, and what is fitted from them for each level.
#pragma once

#include <filesystem>
#include <string_view>
#include <vector>

#include "campaign/strength.h"

namespace campaign {

struct BattleRecord {
  int seed = 0, level = 0;
  bool won = false;
  float seconds = 0;
  // At the start. The enemy's is what it really had, after the level's multipliers and the nerf.
  Strength player, enemy;
  // The share of its health that the winning side kept.
  float healthLeft = 0;
  // Counted since the start of the run.
  int sitting = 0, cardsBought = 0, topRank = 0;
};

// One seed's battles, in order.
using Run = std::vector<BattleRecord>;

struct LevelFit {
  // What the bot typically brings to the level.
  Strength player;
  // How much better the level's army fights than its power says.
  float toughness = 1;
  // How much longer it takes to beat than its health over the player's damage per second.
  float slowness = 1;
};

Run LoadRun(const std::filesystem::path& file);
void SaveRun(const std::filesystem::path& file, const Run& run);
std::vector<LevelFit> LoadFits(const std::filesystem::path& file);
void SaveFits(const std::filesystem::path& file, const std::vector<LevelFit>& fits);

// These throw on failure. Writing makes missing folders.
std::string ReadWhole(const std::filesystem::path& file);
void WriteWhole(const std::filesystem::path& file, std::string_view text);

}  // namespace campaign
