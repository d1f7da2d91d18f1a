// The set-up screen: opening it, its counters, and its buttons.
#include "game/screens/set_up/ui_battlefield_set_up.h"

#include "engine/animation/animator.h"
#include "engine/canvas/layout_group.h"
#include "engine/canvas/scroll_view.h"
#include "engine/canvas/slider.h"
#include "engine/canvas/text.h"
#include "game/art/sound_names.h"
#include "game/battle/army/army_manager.h"
#include "game/battle/camera/battlefield_camera.h"
#include "game/battle/figures/animal_prefab_container.h"
#include "game/battle/flow/battle_manager.h"
#include "game/battle/grid/fight_area.h"
#include "game/battle/input/input_manager.h"
#include "game/core/ftue_manager.h"
#include "game/core/global.h"
#include "game/core/master_manager.h"
#include "game/online/ads/ad_manager.h"
#include "game/online/pvp/pvp_manager.h"
#include "game/online/remote/remote_settings_manager.h"
#include "game/progression/challenges/challenges_container.h"
#include "game/progression/levels/level_manager.h"
#include "game/progression/rewards/rewards_manager.h"
#include "game/progression/wallet/inventory_manager.h"
#include "game/screens/set_up/ui_animal_tile_manager.h"
#include "game/screens/stages/campaign_entry.h"
#include "game/ui/localisation/ui_loc_label_base.h"
#include "game/ui/panels/panel_manager.h"
#include "game/ui/popups/popup_manager.h"

namespace game {
namespace {

// Each opening of the panel runs WhenEnabled, which takes the current level and redraws the title,
// counters and buttons from the managers that hold the real state. Button handlers change those
// managers and then call the Update methods for whatever they touched, since the labels are only
// copies. Recalling or merging the whole army goes through a popup whose first callback does the
// work. One notification, a change of currencies, redraws the buy button while the screen is
// enabled. Whether the barracks is open is not stored separately: its object's active state is the
// answer, so code that reads it must run after the switch.
int CampaignIndex() { return MasterManager::LevelManager().CurrentCampaignLevelIndex(); }

// What the barracks holds, so not a unit lifted off the grid while the player is asked whether to sell it.
std::string StableCounter() {
  // With 8 units counted, one of them held for sale, and room for 10, the label reads 7/10.
  const int held = MasterManager::InputManager().SellingFromGrid() ? 1 : 0;
  return fmt::format("{}/{}", MasterManager::ArmyManager().AmountInBarracks() - held,
                     UI_BattlefieldSetUp::StableCapacity());
}

// Starting a battle asks this once. The override comes before all the other tests, so with it on
// neither remote settings, purchases nor level matter.
bool BannerDue() {
  if (AdManager::IgnoreAdStops()) return true;
  if (!RemoteSettingsManager::GetBool("BannerAdsOn")) {
    Log::Info("Banner Ads not showing due to being turned off by remote settings");
    return false;
  }
  // A purchase counts only while its remote switch is on. Both this and the level test are worked
  // out before returning, so the log can give both reasons.
  const bool bought = RemoteSettingsManager::GetBool("BannerAdsDisableOnPurchase") && Global::HasPurchasedAnything();
  if (bought) Log::Info("Banner Ads not showing due to purchase");
  // Compares the campaign index even when a challenge is being set up. With an unlock value of 5,
  // index 4 is too early and index 5 is not.
  const bool tooEarly = CampaignIndex() < RemoteSettingsManager::GetInt("BannerAdsLevelUnlock");
  if (tooEarly) Log::Info("Banner Ads not showing due to campaign level being not high enough");
  return !bought && !tooEarly;
}

}  // namespace

// Each unit of the expansion currency is one more place: 5 of them on a base of 20 give 25. The
// addition saturates, because a sum that wrapped to a negative number would make StableFull true
// for an empty barracks.
int UI_BattlefieldSetUp::StableCapacity() {
  return SaturatingAdd(MasterManager::InventoryManager().GetAmountOfCurrency(Currency::StableExpansion),
                       Global::barracksMax);
}

// At a capacity of 25, 24 units are not full, while 25 and 26 both are; a barracks over its limit
// still counts as full.
bool UI_BattlefieldSetUp::StableFull() { return MasterManager::ArmyManager().AmountInBarracks() >= StableCapacity(); }

// With no fight area buying is offered; that test comes first, so the pointer is not followed when
// null.
bool UI_BattlefieldSetUp::BuyingOffered() { return !FightArea::instance || !FightArea::instance->IsSetup(); }

void UI_BattlefieldSetUp::Start() {
  PanelManager::SubscribePreEnable(PanelID::BattlefieldSetUp, Bind(*this, &UI_BattlefieldSetUp::WhenEnabled));
  PanelManager::SubscribeOnDisable(PanelID::BattlefieldSetUp, Bind(*this, &UI_BattlefieldSetUp::WhenDisabled));
  // Called directly so that the screen is filled by the end of Start, without waiting for the next
  // pre-enable notification.
  WhenEnabled();
}

void UI_BattlefieldSetUp::WhenEnabled() {
  // Must come first: the title, the boss test and the buying lesson below all read currentLevel_.
  // The fight area has to exist by now, as the pointer is not checked.
  currentLevel_ = FightArea::instance->CurrentLevel();
  ShowLevelTitle();
  RefreshCardCost();
  UpdateCardButton();
  UpdateStableSize();
  backButton->SetActive(seenMergingFTUE_);
  barracksButton->SetActive(seenMergingFTUE_);

  bossUI->SetActive(false);
  // This switches the unit counts on, so the boss branch has to follow it to hide them again. The
  // boss title was switched off just before, in case the previous level had one.
  UpdateUnitNumbers();
  if (currentLevel_->hasBoss) {
    unitsUI->SetActive(false);
    UpdateBossName();
  }

  Event<>& currenciesChanged = MasterManager::InventoryManager().onUpdateCurrencies;
  // Clearing first keeps one handler per screen, even if WhenEnabled runs twice with no disable
  // between, as it can after Start.
  currenciesChanged.UnsubscribeAll(this);
  currenciesChanged.Subscribe(this, [this] { UpdateCardButton(); });

  if (!seenMergingFTUE_) ShowUnlockOrMergeFTUE();
  ftueHand->SetActive(CampaignIndex() == FTUEManager::firstFTUELevelIndex);
  UpdateLuckyBoostProgress();
  if (!seenBuyingFTUE_ && currentLevel_->levelIndex >= FTUEManager::purchaseFTUELevelIndex) StartBuyingFTUE();
}

void UI_BattlefieldSetUp::WhenDisabled() { MasterManager::InventoryManager().onUpdateCurrencies.UnsubscribeAll(this); }

void UI_BattlefieldSetUp::ShowLevelTitle() {
  switch (FightArea::instance->currentConfig) {
    case FightAreaConfiguration::Campaign:
      // Level indices start at 0, so index 0 is shown as level 1.
      levelText->SetNewLocID(LocIDs::Level_And_Number, {currentLevel_->levelIndex + 1});
      break;
    case FightAreaConfiguration::Challenge:
    case FightAreaConfiguration::Pvp:
      // Challenge information wins over a rival's name. When neither is found the label keeps its
      // earlier text.
      if (const auto* challenge =
              MasterManager::ChallengesContainer().GetChallengeInfo(currentLevel_->challengeLevel)) {
        levelText->SetNewLocID(challenge->challengeTitle);
      } else if (const PvpPlayerData* rival = MasterManager::PvpManager().Rival()) {
        levelText->SetTextDirectly(rival->ShownName());
      }
      break;
    case FightAreaConfiguration::AttackingArmySetup:
    case FightAreaConfiguration::DefendingArmySetup:
      levelText->SetNewLocID(LocIDs::Confirm_Yes);
      break;
  }
}

void UI_BattlefieldSetUp::Update() {
  // Back undoes the innermost layer first: an open barracks is closed, and only a press with it
  // closed leaves the screen.
  if (!PanelManager::BackPressedOn(PanelID::BattlefieldSetUp) || !BackKeyApplies()) return;
  if (barracks->ActiveSelf()) {
    ShowHideBarracks();
  } else {
    ReturnToMenu();
  }
}

bool UI_BattlefieldSetUp::BackKeyApplies() const {
  // Only the campaign's first levels teach; a rival's army is set up as level index 0 too.
  const bool tutorialLevel = FightArea::instance->currentConfig == FightAreaConfiguration::Campaign &&
                             currentLevel_->levelIndex < Global::PostFTUELevelId;
  // The key is dead while a lesson is up or a unit is in hand. It also waits for the new-card
  // panel to finish closing, so a press in that moment cannot leave the screen too.
  return !tutorialLevel && !ftueActive() && !MasterManager::InputManager().HasAnimal() &&
         !PanelManager::IsPanelDisabling(PanelID::NewCard);
}

// Buttons.

void UI_BattlefieldSetUp::StartBattle() {
  FightArea& area = *FightArea::instance;
  BattleManager& battle = MasterManager::BattleManager();
  // Every refusal comes before anything is spent or shown. A full barracks answers with the
  // expansion popup, whereas an empty army makes the button do nothing at all.
  if (!currentLevel_ || MasterManager::InputManager().HasAnimal()) return;
  if (StableFull()) return ShowExpandStablePopupFull();
  if (battle.PlayerArmySize() == 0) return;

  // Energy is used only here, past the refusals, so a tap that starts no battle costs none.
  if (area.IsChallengeLevel() && area.currentChallengesInfo) area.currentChallengesInfo->UseEnergy();
  if (BannerDue()) {
    Log::Info("Attempting to show banner ads");
    AdManager::ToggleBanner(true);
  }
  if (currentLevel_->hasBoss) bossTitleAnimator->SetTrigger("Exit");
  battle.StartBattle();
}

void UI_BattlefieldSetUp::ReturnToMenu() {
  // The drag is ended while the armies still exist, before the next line erases them.
  MasterManager::InputManager().CancelDrag();
  MasterManager::BattleManager().EraseArmies();
  LeaveBattlefield(PanelID::BattlefieldSetUp,
                   FightArea::instance->IsChallengeLevel() ? PanelID::Challenges : PanelID::MainMenu);
}

void UI_BattlefieldSetUp::ShowHideBarracks() {
  // The new state, not the present one: everything below is set from it.
  const bool open = !barracks->ActiveSelf();
  barracks->SetActive(open);
  bottomPanel->SetActive(!open);
  backButton->SetActive(!open && CampaignIndex() >= Global::PostFTUELevelId);
  if (const auto& camera = BattlefieldCamera::instance) {
    camera->LerpToPreroundPosition(open);
    camera->lockPosition = open;
  }
  // Has to follow the switch above, because it picks its label by whether the barracks is active.
  UpdateBarracksCount();
  if (open) {
    // The tile manager's instance exists only once the barracks has been opened, so this relies on
    // SetActive having run.
    UI_AnimalTileManager::instance->UpdateTiles();
    UpdateMergeAllButton();
  }
  UI_AnimalTileManager::RefreshTiles();
  // A hidden button forgets its look.
  UpdateCardButton();
}

void UI_BattlefieldSetUp::ShowHideAnimalPanel() { animalsPanel->SetActive(!animalsPanel->ActiveSelf()); }

void UI_BattlefieldSetUp::MergeAllAnimals() {
  ArmyManager& army = MasterManager::ArmyManager();
  // Reads the flag left by the last UpdateMergeAllButton instead of asking the army again, so a
  // change to the army needs that call before the button answers correctly.
  if (!mergeAllAvailable_) {
    // Twins at the top rank are a pair all the same, and being told to find one would mislead.
    const LocIDs why = army.HoldsTopRankTwins() ? LocIDs::MergeAll_TopRank_Body : LocIDs::MergeAll_Unavailable_Body;
    return PopupManager::ShowOrEnqueuePopup(
        {.popupID = PopupIDs::MergeFail, .titleLocID = LocIDs::FTUE_MergeTips, .bodyLocID = why}, true);
  }
  // The number put into the text is the army size less the mergeable count: 12 units with a count
  // of 4 show 8. Declining has a null callback, so nothing is run for it.
  PopupManager::ShowOrEnqueuePopup({.popupID = PopupIDs::MergeAll,
                                    .titleLocID = LocIDs::Merge_All_Animals_Header,
                                    .bodyLocID = LocIDs::MergeAll_Confirm_Body02,
                                    .subStrings = {army.ArmySize() - army.GetMergeableCount()},
                                    .buttonTexts = {LocIDs::Confirm_Yes, LocIDs::Confirm_No},
                                    .buttonCallbacks = {Bind(*this, &UI_BattlefieldSetUp::ConfirmMergeAll), nullptr}},
                                   true);
}

// The merge comes first, since the list, both counters and the button's flag are then read from
// the changed army. The button lies inside the barracks, so the tile manager exists by the time
// this runs.
void UI_BattlefieldSetUp::ConfirmMergeAll() {
  MasterManager::BattleManager().MergerAllAnimals();
  UI_AnimalTileManager::instance->UpdateTiles();
  UpdateStableSize();
  UpdateMergeAllButton();
  Audio::Play("UI_Upgrade");
}

void UI_BattlefieldSetUp::ClearGrid() {
  PopupManager::ShowOrEnqueuePopup({.popupID = PopupIDs::YesNo,
                                    .titleLocID = LocIDs::Remove_All_Animals_Header,
                                    .bodyLocID = LocIDs::Remove_All_Animals_Description,
                                    .buttonTexts = {LocIDs::Confirm_Yes, LocIDs::Confirm_No},
                                    .buttonCallbacks = {Bind(*this, &UI_BattlefieldSetUp::ConfirmClearGrid), nullptr}},
                                   true);
}

void UI_BattlefieldSetUp::ConfirmClearGrid() {
  FightArea::instance->ClearPlayerGrid();
  // Rebuilt after the grid is cleared, so that the recalled units are listed.
  UI_AnimalTileManager::instance->UpdateTiles();
  Audio::Play("UI_Recall");
}

void UI_BattlefieldSetUp::ShowExpandStablePopup() {
  ShowStablePopup(LocIDs::Popup_Stable_Upgrade, LocIDs::LuckyFind_Later);
}

void UI_BattlefieldSetUp::ShowExpandStablePopupFull() {
  ShowStablePopup(LocIDs::Barracks_Full_Header, LocIDs::Popup_Stable_Merge);
}

// Both stable popups are this one and differ in title and in the wording of the refusal; accepting
// leads to AttemptSlotPurchase either way.
void UI_BattlefieldSetUp::ShowStablePopup(LocIDs title, LocIDs decline) {
  PopupManager::ShowOrEnqueuePopup(
      {.popupID = PopupIDs::StableExpansion,
       .titleLocID = title,
       .bodyLocID = LocIDs::Popup_Stable_Expansion,
       .buttonTexts = {LocIDs::Popup_Stable_Upgrade, decline},
       .buttonCallbacks = {Bind(*this, &UI_BattlefieldSetUp::AttemptSlotPurchase), nullptr}},
      true);
}

// Keeping the screen current.

void UI_BattlefieldSetUp::UpdateCardButton(bool active) {
  cardButtonCost->colour = active ? baseTextColour : notEnoughCoinsColour;
  cardNotifier->SetActive(active);
  // The name must match the switch given to the animator in the layout. The sense is reversed:
  // affordable means not inactive.
  buyCardButton->SetBool("Inactive", !active);
}

void UI_BattlefieldSetUp::UpdateCardButton() {
  UpdateCardButton(MasterManager::InventoryManager().HasEnoughCurrency(
      MasterManager::RewardsManager().CurrentCostForCard(), Currency::Coins, false));
}

void UI_BattlefieldSetUp::UpdateUnitNumbers() {
  // Turns the counts on as well as filling them in; on a boss level WhenEnabled hides them
  // afterwards.
  unitsUI->SetActive(true);
  playerCount->text = std::to_string(MasterManager::BattleManager().PlayerArmySize());
  enemyCount->text = std::to_string(MasterManager::BattleManager().EnemyArmySize());
}

void UI_BattlefieldSetUp::UpdateBossName() {
  bossUI->SetActive(true);
  bossName->SetNewLocID(currentLevel_->bossName);
}

// Writes only the label now in view; UpdateStableSize is the one to call when both must be right.
void UI_BattlefieldSetUp::UpdateBarracksCount() {
  (barracks->ActiveSelf() ? barracksCountInBarracks : barracksCountMain)->text = StableCounter();
}

void UI_BattlefieldSetUp::UpdateStableSize() {
  barracksCountMain->text = barracksCountInBarracks->text = StableCounter();
}

void UI_BattlefieldSetUp::UpdateMergeAllButton() {
  // The flag is kept even without an animator, since MergeAllAnimals depends on it.
  mergeAllAvailable_ = MasterManager::ArmyManager().GetMergeableCount() > 0;
  if (mergeAllAnim) mergeAllAnim->SetBool("Inactive", !mergeAllAvailable_);
}

bool UI_BattlefieldSetUp::HasReachedLevelForLuckyBoost() {
  return CampaignIndex() >= MasterManager::RewardsManager().RerollUnlockLevel;
}

bool UI_BattlefieldSetUp::IsReadyToShowLuckyBoost() {
  return HasReachedLevelForLuckyBoost() && MasterManager::RewardsManager().LuckyBoostReady();
}

void UI_BattlefieldSetUp::UpdateLuckyBoostProgress() {
  // Clamped so that neither bar nor text passes the ends: 0.456 shows 46, and 1.3 shows 100.
  const float progress = Clamp01(MasterManager::RewardsManager().LuckyBoostProgress());
  progressSliderRootObject->SetActive(HasReachedLevelForLuckyBoost());
  progressSlider->SetValue(progress);
  progressText->SetSubstituteStrings({RoundToInt(progress * 100)});
  const bool ready = IsReadyToShowLuckyBoost();
  luckyBoostButton->SetActive(ready);
  // The buy button gives way to the lucky boost, which occupies the same place. Before the buying
  // lesson has been seen it appears only while a lesson is active.
  cardButton->SetActive(!ready && BuyingOffered() && (seenBuyingFTUE_ || ftueActive()));
  // Comes after the switching above, so that a button just shown again gets its look back.
  UpdateCardButton();
}

void UI_BattlefieldSetUp::ToggleSellButton(bool shown) { sellButton->SetActive(shown); }

void UI_BattlefieldSetUp::CheckForMergeableCards(const AnimalPrefabContainer& unit) {
  // The test also guards the instance, which is there whenever the barracks is open.
  if (barracks->ActiveSelf()) UI_AnimalTileManager::instance->ShowMergeableTiles(unit.ID(), unit.Rank());
}

void UI_BattlefieldSetUp::SaveScrollRectValue() {
  // Position 1 is the top of the list and 0 the bottom. The content height is saved with it, since
  // the same position means another row once the content shrinks.
  cachedScrollValue_ = barracksScrollRect->VerticalNormalisedPosition();
  cachedScrollContentHeight_ = barracksContentRect->Size().y;
}

void UI_BattlefieldSetUp::RestoreScrollRectValue() {
  // The layout is brought up to date first; otherwise the height read next would still be the one
  // from before the tile went.
  UpdateLayout(barracksContentRect->Owner());
  const float height = barracksContentRect->Size().y;
  // Rescales the distance from the top. Saved at 0.8 with a height of 1000, and now 800 high: 1000
  // / 800 * 0.2 = 0.25, so the position becomes 0.75. Empty content goes to the top instead of
  // dividing by zero.
  const float scrolled = height > 0 ? cachedScrollContentHeight_ / height * (1 - cachedScrollValue_) : 0;
  // If much was removed the result can pass 1, as 1000 / 500 * 0.8 = 1.6 does; clamping it then
  // stops the view at the bottom.
  barracksScrollRect->SetVerticalNormalisedPosition(1 - Clamp01(scrolled));
}

}  // namespace game
