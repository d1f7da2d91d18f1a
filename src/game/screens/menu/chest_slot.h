// One of the main menu's two chest slots: it mirrors the chests held and counts down between refreshes.
#pragma once

#include "game/prelude.h"
#include "game/progression/wallet/currency.h"

namespace game {

class ChestSlot {
 public:
  Ref<SceneObject> chest;
  // May be absent.
  Ref<SceneObject> chestVIP;
  // No chest held, counting down, ready.
  Ref<SceneObject> empty, filling, full;
  // Holds the count; hidden with no chest.
  Ref<SceneObject> amountBadge;
  Ref<Text> amountText, timeText;

  explicit ChestSlot(ChestTypes type) : type_(type) {}

  void Refresh();
  void CountDown();

 private:
  void ShowTime();

  ChestTypes type_;
  bool timing_ = false;
};

}  // namespace game
