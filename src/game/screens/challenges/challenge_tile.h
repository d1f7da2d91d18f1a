// One challenge's card: its lock, its next level's rewards, the tries left and the button that plays it.
#pragma once

#include "game/progression/levels/areas.h"

namespace game {

class RewardedAdHandler;
class UILocLabelBase;
struct ChallengeInfo;

class ChallengeTile : public Component {
 public:
  Ref<UILocLabelBase> title, refreshIn, energyCounterLoc, unlocksAt;
  Ref<Text> coinReward, gemReward, levelCounter, levelCounterAd;
  Ref<Image> backgroundImage;
  // The lock covers the card and swallows its taps.
  Ref<SceneObject> lockedContainer;
  Ref<SceneObject> refreshContainer, energyIcon, energyContainer, buttonEnergy, buttonAd;
  Ref<RewardedAdHandler> adHandler;
  Ref<Button> buttonComponent;

  ChallengeLevel CurrentChallenge() const;
  void SetUp(ChallengeInfo& challenge);
  void Refresh();
  void UpdateEnergy();

  // With no try left, an ad comes first.
  void AttackButton();
  void PlayLevel();

  void Update() override;

 private:
  void ShowCountdown();

  ChallengeInfo* currentChallenge_ = nullptr;
  int secondsInt_ = 0;
};

}  // namespace game
