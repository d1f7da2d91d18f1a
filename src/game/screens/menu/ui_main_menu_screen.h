// The home screen: chests, the idle chest's bar, offers, and the checks that run each time it opens.
#pragma once

#include <string>

#include "game/core/execution_order.h"
#include "game/prelude.h"
#include "game/screens/menu/chest_slot.h"

namespace game {

class UILocLabelBase;

class UI_MainMenuScreen : public Component {
 public:
  static constexpr std::string_view kSeenChestTutorialKey = "Has_Seen_Chest_FTUE";

  ChestSlot basicChest{ChestTypes::BasicChest}, epicChest{ChestTypes::EpicChest};
  Ref<SceneObject> begginnerPack, premiumPack, vipRewards;
  // The chest tutorial's overlay and its two halves.
  Ref<SceneObject> ftuePanel, ftueTopPanel, ftueBottomPanel;
  Ref<Animator> ftueAnimator;
  Ref<SceneObject> idleFilling, idleFull;
  Ref<Slider> idleSlider;
  Ref<Animator> idleAnimator;
  Ref<SceneObject> androidLeaderboardButton;
  Ref<SceneObject> saleButton;
  Ref<UILocLabelBase> saleButtonTimer;
  Ref<SceneObject> SpinWheelActive, SpinWheelInactive;
  Ref<Text> spinTimeText;

  bool SeenChestFTUE() const { return seenChestFTUE_; }
  // For the debug menu's tutorial skip.
  void SetSeenChestFTUE(bool seen) { seenChestFTUE_ = seen; }

  // Redraws everything, then starts the chest tutorial or queues the popups that are due.
  void WhenEnabled();
  void WhenFinishedEnabling();
  void WhenDisabled();

  void SetSpinWheelActive(bool active);
  void UpdateIdle();
  // A coin has flown into the idle chest.
  void ToggleIdleAnimator();
  // The progress strip is on the stage select, so a change of level changes nothing here.
  void UpdateProgressNodes(bool /*debug*/ = false) {}

  void GoToBattleground();
  void GoToStore();
  void OpenLeaderboards();
  void OpenSalePopup();
  void OpenNewVersionPopup();

  void UpdateChestUI();
  // A tap on a slot: opens a ready chest, or offers to hurry one. False when none is held.
  bool OpenChest(ChestTypes chestType);
  void OpenChestUI(int chestType) { OpenChest(static_cast<ChestTypes>(chestType)); }
  void GetChestRewards(ChestTypes type);

  void OnCreate() override;
  void Start() override;
  void Update() override;
  void OnApplicationFocus(bool focused) override;
  int ExecutionOrder() const override { return execution_order::kBaseScreen; }

 private:
  bool ChestTutorialDue() const;
  void StartChestTutorial();
  void FinishChestTutorial();
  void QueueDuePopups();
  void AnnounceNewUnit();
  bool NewVersionDue() const;
  void DismissNewVersion();
  void HandleBackKey();
  void UpdateSpinWheelCountdown();
  void OfferToHurry(ChestTypes type);
  void WatchChestAd(ChestTypes type);
  void OnChestAdWatched(ChestTypes type);
  void PayToOpen(ChestTypes type, int price);

  bool seenChestFTUE_ = false, hasBeenAskedForLocalNotifs_ = false, idleTiming_ = false;
  bool started_ = false, offeredNewVersion_ = false;
  int previousMinute_ = -1;
  int lastSeenSaleVersion_ = 0;
  std::string lastSeenVersionPopup_;
  RoutineHandle adNotice_;
};

void BuildMainMenuPanel(SceneObject& parent);

}  // namespace game
