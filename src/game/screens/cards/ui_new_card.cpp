// The unit card just obtained, with the offers of another, a re-roll and the lucky boost.
#include "game/screens/cards/ui_new_card.h"

#include "engine/animation/animator.h"
#include "engine/canvas/button.h"
#include "engine/canvas/image.h"
#include "engine/canvas/slider.h"
#include "engine/canvas/text.h"
#include "game/art/sound_names.h"
#include "game/battle/grid/fight_area.h"
#include "game/core/global.h"
#include "game/core/master_manager.h"
#include "game/online/ads/ad_manager.h"
#include "game/progression/levels/level_manager.h"
#include "game/progression/rewards/rewards_manager.h"
#include "game/progression/wallet/inventory_manager.h"
#include "game/screens/collection/rarity_style.h"
#include "game/screens/collection/ui_animal_tile_collection.h"
#include "game/screens/set_up/ui_battlefield_set_up.h"
#include "game/ui/global_icons.h"
#include "game/ui/localisation/ui_loc_label_base.h"
#include "game/ui/panels/panel_manager.h"
#include "game/ui/ui_manager.h"

namespace game {
namespace {

// Below this the bar has visibly arrived.
constexpr float kBarTolerance = 0.001f;

// `offerStore` is false for a mere look at the balance, as when the button is redrawn, and true
// when the player has pressed to buy.
bool CanAffordCard(bool offerStore) {
  return MasterManager::InventoryManager().HasEnoughCurrency(MasterManager::RewardsManager().CurrentCostForCard(),
                                                             Currency::Coins, offerStore);
}

}  // namespace

// Calls WhenEnabled itself, so that the first reveal and the wallet subscription don't wait for
// the next opening.
void UI_NewCard::Start() {
  PanelManager::SubscribePreEnable(PanelID::NewCard, Bind(*this, &UI_NewCard::WhenEnabled));
  PanelManager::SubscribeOnDisable(PanelID::NewCard, Bind(*this, &UI_NewCard::WhenDisabled));
  WhenEnabled();
}

void UI_NewCard::WhenEnabled() {
  auto& onUpdate = MasterManager::InventoryManager().onUpdateCurrencies;
  // Both Start and the panel's pre-enable come here, so an earlier subscription is dropped first.
  // Otherwise one change in the wallet would run UpdateCardButton more than once.
  onUpdate.UnsubscribeAll(this);
  onUpdate.Subscribe(this, &UI_NewCard::UpdateCardButton);
  animator->Play("Reveal");
}

void UI_NewCard::WhenDisabled() {
  // The queue is placed only when the grid exists and is active in the scene; `instance` is not
  // touched before HasInitialised has said yes.
  if (FightArea::HasInitialised() && FightArea::instance->Owner().ActiveInHierarchy()) {
    FightArea::instance->PlaceNewAnimalQueueOnGrid();
  }
  MasterManager::UIManager().battleFieldSetup->UpdateBarracksCount();
  // Keeps the button and its sound from answering the wallet while the panel is closed.
  MasterManager::InventoryManager().onUpdateCurrencies.UnsubscribeAll(this);
}

void UI_NewCard::Update() {
  const float target = std::min(MasterManager::RewardsManager().LuckyBoostProgress(), 1.f);
  if (progressSlider->Value() == target) return;
  // Covers a share of the remaining gap each frame: at speed 1 and a frame of 0.02 s, a bar at 0.5
  // on its way to 1 moves to 0.51.
  const float value = Lerp(progressSlider->Value(), target, progressLerpSpeed * Time::Delta());
  // Such steps only come nearer to the target, so the last bit is snapped. This lets the equality
  // test above succeed and end the work.
  progressSlider->SetValue(std::abs(value - target) < kBarTolerance ? target : value);
  buttonSlider->SetValue(progressSlider->Value());
  // The text shows the target and not the bar's present place, so it reads 35 at once while the
  // bar is still moving towards 0.35.
  progressText->SetSubstituteStrings({RoundToInt(target * 100)});
}

void UI_NewCard::UpdateCurrentAnimal(const AnimalUnit& unit, bool showBuyAnother, int armyID, int rank) {
  // The unit is kept by address, so it must outlive its time on this panel.
  currentAnimal_ = &unit;
  currentArmyID_ = armyID;
  currentRank_ = rank;
  const auto& rewards = MasterManager::RewardsManager();
  // The re-rolls and the lucky boost appear only where another card is offered too, and from the
  // level index RerollUnlockLevel onwards, that level included.
  const bool extrasOffered =
      showBuyAnother && MasterManager::LevelManager().CurrentCampaignLevelIndex() >= rewards.RerollUnlockLevel;
  buyAnotherButton->Owner().SetActive(showBuyAnother);
  for (const auto& button : {luckyFindButton, buttonRerollGems, buttonRerollAd}) {
    button->Owner().SetActive(extrasOffered);
  }
  progressAnimator->Owner().SetActive(extrasOffered);
  progressAnimator->SetBool("Inactive", !rewards.LuckyBoostReady());
  // Until the boost is ready its button stays visible but can't be pressed.
  luckyFindButton->SetInteractable(rewards.LuckyBoostReady());
  UpdateInfo();
}

void UI_NewCard::UpdateInfo() {
  // There is nothing to show until UpdateCurrentAnimal has been given a unit.
  if (!currentAnimal_) return;
  animalTile->Initialise(currentAnimal_->id, 0, currentRank_);
  cardBack->sprite = Global::globalIcons().rarityCardBackgrounds[currentAnimal_->rarity];
  cardCost->text = std::to_string(MasterManager::RewardsManager().CurrentCostForCard());
  UpdateCardButton();
}

void UI_NewCard::UpdateCardButton() {
  const bool affordable = CanAffordCard(false);
  if (affordable) Audio::Play("UI_In");
  cardButtonAnim->SetBool("Inactive", !affordable);
  cardButtonActive->SetActive(affordable);
  cardButtonInactive->SetActive(!affordable);
}

void UI_NewCard::BuyAnother() {
  if (!CanAffordCard(true)) return;
  // The same flip as Reveal, but run in 0.45 s instead of 0.6 s.
  animator->Play("AnotherOne");
  MasterManager::UIManager().battleFieldSetup->GetAnimalCard();
}

// The re-roll is handed over as the ad's callback, with `fromAd` already set to true.
void UI_NewCard::ShowRerollAd() { AdManager::ShowRewarded("card_reroll", Bind(*this, &UI_NewCard::Reroll, true)); }

void UI_NewCard::Reroll(bool fromAd) {
  if (!currentAnimal_) return;
  const int price = MasterManager::RewardsManager().CostForReroll;
  // The gem balance matters only on the paid route; `fromAd` short-circuits the check, so an ad
  // re-roll never brings up the store from here.
  if (!fromAd && !MasterManager::InventoryManager().HasEnoughCurrency(price, Currency::Gems, true)) return;
  animator->Play("AnotherOne");
  MasterManager::UIManager().battleFieldSetup->RerollAnimalCard(fromAd);
}

void UI_NewCard::ClosePanel() { PanelManager::DisablePanel(PanelID::NewCard); }

// Called by the flip clip's event near its end. A unit without a sound name stays silent.
void UI_NewCard::PlayAnimalSound() const {
  if (currentAnimal_ && !currentAnimal_->animalSound.empty())
    Audio::Play(SoundName::OfRecord(currentAnimal_->animalSound));
}

void UI_NewCard::PlayNewCardSound() const {
  if (currentAnimal_) PlayCardRevealSound(currentAnimal_->rarity);
}

}  // namespace game
