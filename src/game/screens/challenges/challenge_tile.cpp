// One challenge's card: its lock, its next level's rewards, the tries left and the button that plays it.
#include "game/screens/challenges/challenge_tile.h"

#include "engine/canvas/button.h"
#include "engine/canvas/image.h"
#include "engine/canvas/text.h"
#include "game/art/sound_names.h"
#include "game/battle/grid/fight_area.h"
#include "game/battle/input/input_manager.h"
#include "game/core/global.h"
#include "game/core/master_manager.h"
#include "game/online/ads/ad_manager.h"
#include "game/progression/areas/area_manager.h"
#include "game/progression/challenges/challenge_info.h"
#include "game/ui/localisation/ui_loc_label_base.h"
#include "game/ui/panels/panel_manager.h"
#include "game/ui/widgets/rewarded_ad_handler.h"

namespace game {

// Fills one card from a ChallengeInfo that it points to but does not own, and starts the battle
// from it. SetUp stores the pointer and has to run before Refresh, UpdateEnergy or a tap, which
// all use it without a check; CurrentChallenge and Update cope without one. Refresh redraws the
// whole card, while Update only keeps the countdown moving. A tap goes through AttackButton to
// PlayLevel, directly or by way of a rewarded ad.
ChallengeLevel ChallengeTile::CurrentChallenge() const {
  return currentChallenge_ ? currentChallenge_->challenge : ChallengeLevel::None;
}

void ChallengeTile::SetUp(ChallengeInfo& challenge) {
  currentChallenge_ = &challenge;
  title->SetNewLocID(challenge.challengeTitle);
  unlocksAt->SetSubstituteStrings({challenge.levelUnlockedAt});
  backgroundImage->sprite = challenge.challengePicture;
  Refresh();
}

void ChallengeTile::Refresh() {
  ChallengeInfo& challenge = *currentChallenge_;
  // Comes before anything is read, so that whatever a due reset changes is already in the values
  // shown below.
  challenge.ResetIfDue();
  const Level& level = challenge.CurrentLevel();
  // The index counts from zero, so index 2 of 10 levels reads "3/10". Both faces of the button
  // carry a counter, hence the double assignment.
  levelCounter->text = levelCounterAd->text =
      fmt::format("{}/{}", challenge.currentIndex + 1, challenge.container->NumberOfLevels());
  coinReward->text = fmt::format("x{}", level.currencyRewards[Currency::Coins] + level.ActualBaseCoinReward());
  gemReward->text = fmt::format("x{}", level.currencyRewards[Currency::Gems]);

  UpdateEnergy();
  adHandler->SetEnabled(challenge.OutOfEnergy());
  // With no try left the button's state is not touched here, because the ad handler, enabled just
  // above, holds the same button.
  if (!challenge.OutOfEnergy()) buttonComponent->SetInteractable(true);

  lockedContainer->SetActive(!challenge.Unlocked());
  ShowCountdown();
  // Has to follow ShowCountdown, which sets secondsInt_; zero or less hides the countdown.
  refreshContainer->SetActive(challenge.Unlocked() && secondsInt_ > 0);
}

void ChallengeTile::UpdateEnergy() {
  const ChallengeInfo& challenge = *currentChallenge_;
  energyContainer->SetActive(challenge.Unlocked());
  const bool needsAd = challenge.OutOfEnergy();
  energyIcon->SetActive(!needsAd);
  // With 5 tries available and 2 attempted, the label is given 3.
  energyCounterLoc->SetNewLocID(needsAd ? LocIDs::WatchAd : LocIDs::AttemptsRemaining,
                                {challenge.totalTriesAvailable - challenge.timesAttempted});
  buttonEnergy->SetActive(!needsAd);
  buttonAd->SetActive(needsAd);
}

void ChallengeTile::ShowCountdown() {
  secondsInt_ = Clock::SecondsUntil(currentChallenge_->resetTime);
  refreshIn->SetSubstituteStrings({Global::TimeFormattedString(secondsInt_)});
}

void ChallengeTile::Update() {
  // Compares whole seconds, so the text is rebuilt when the number changes and not on each frame.
  if (currentChallenge_ && Clock::SecondsUntil(currentChallenge_->resetTime) != secondsInt_) ShowCountdown();
}

void ChallengeTile::AttackButton() {
  if (!currentChallenge_->OutOfEnergy()) return PlayLevel();
  AdManager::ShowRewarded("play_challenge", Bind(*this, &ChallengeTile::PlayLevel));
}

// Neither checks nor counts tries; AttackButton has settled by now whether an ad was needed.
void ChallengeTile::PlayLevel() {
  const Level& level = currentChallenge_->CurrentLevel();
  MasterManager::AreaManager().SwitchArea(MenuAreas::Menu, MenuAreas::GameArea);
  MasterManager::AreaManager().SwitchToChallengeArea(&level, currentChallenge_->GetCurrentLevelPath());
  PanelManager::SwitchToScreen(PanelID::Challenges, PanelID::BattlefieldSetUp);
  MasterManager::InputManager().ChangeState(InputStates::BattlefieldSetUp);
  FightArea::Instance()->SetUpFightArea(level, currentChallenge_);
  Audio::Play("MUSIC_Sortie");
  Audio::Stop("MUSIC_MainMenu");
  Audio::Play("UI_In");
}

}  // namespace game
