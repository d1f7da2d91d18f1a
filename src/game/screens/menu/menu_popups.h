// The contents of the popups that the main menu and the settings open.
#pragma once

#include <vector>

#include "game/prelude.h"
#include "game/progression/wallet/currency.h"

namespace game {

class UILocLabelBase;

// The countdown inside the popup that offers to hurry a chest.
class ChestPopupTimerHandler : public Component {
 public:
  static inline Ref<ChestPopupTimerHandler> instance;

  // The popup's title, whose text tells which chest is meant.
  Ref<UILocLabelBase> headerLabel;
  Ref<UILocLabelBase> adWatchButton;
  Ref<Text> text;

  // For the popup's opening, when its title has been set.
  void WhenOpened();
  void UpdateTimer();

  void OnCreate() override;
  void Update() override;
  void OnApplicationFocus(bool focused) override;

 private:
  void ShowTime();

  ChestTypes type_ = ChestTypes::BasicChest;
  double time_ = 0;
  int lastSecond_ = -1;
};

// What a repaired save is compensated with.
class UI_ErrorCompensation : public Component {
 public:
  Ref<Text> coinsAmount;
  // Counts epic chests.
  Ref<Text> gemsAmount;

  void WhenEnabled();
};

// Shows the page of the release that a remote setting names.
class UI_PopupWhatsNew : public Component {
 public:
  std::vector<Ref<SceneObject>> whatsNewVersions;

  void OnPopupEnabled();
};

void BuildMenuPopups(SceneObject& parent);

}  // namespace game
