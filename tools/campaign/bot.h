// A sensible free player. It knows what the screens show, acts only by taps and drags, and watches no ad for a reward.
#pragma once

#include <functional>

#include "campaign/records.h"
#include "playtest/player.h"

namespace campaign {

struct BotOptions {
  // Played on and changed; a fresh one is an empty folder.
  std::filesystem::path profile;
  int seed = 1;
  // It stops once it has won the level before this index, or the campaign's last.
  int levels = 300;
  // Where a picture goes if the bot finds no way on.
  std::filesystem::path stuckShot;
  // Called after each sitting, when the game has quit and saved.
  std::function<void(const Run&)> onBreak;
};

// Plays in sittings with breaks of half a day between them. Throws when it is stuck.
Run PlayCampaign(const BotOptions& options);

}  // namespace campaign
