// The screen before a battle: the barracks, buying cards, merging, and the first steps of the tutorial.
#pragma once

#include <memory>
#include <optional>
#include <string>

#include "game/core/execution_order.h"
#include "game/prelude.h"

namespace game {

class AnimalPrefabContainer;
class UILocLabelBase;
struct AnimalUnit;
struct CurrencyAndType;
struct Level;
enum class AnimalRarity;
enum class LocIDs;

class UI_BattlefieldSetUp : public Component {
 public:
  static constexpr const char* BUYING_FTUE_PREF = "Has_Seen_Buying_FTUE";
  static constexpr const char* MERGING_FTUE_PREF = "Has_Seen_Merging_FTUE";
  static constexpr const char* FOOD_FTUE_PREF = "Has_Seen_FoodThrow_FTUE";

  struct CardPurchase {
    const AnimalUnit* unit = nullptr;
    int armyID = -1;
    int remainingCurrencyHeld = 0;
  };

  Ref<SceneObject> animalsPanel, barracks, bottomPanel, cardNotifier, backButton, bossUI, unitsUI;
  Ref<SceneObject> cardButton, barracksButton, sellButton, startButton;
  Ref<ScrollView> barracksScrollRect;
  Ref<RectTransform> barracksContentRect;
  Ref<UILocLabelBase> bossName, levelText, progressText;
  Ref<Text> cardButtonCost, playerCount, enemyCount, barracksCountMain, barracksCountInBarracks;
  Ref<Animator> bossTitleAnimator, buyCardButton, ftueAnim, mergeAllAnim;
  Ref<SceneObject> ftue, ftueHand, luckyBoostButton, progressSliderRootObject;
  Ref<Slider> progressSlider;
  Colour notEnoughCoinsColour, baseTextColour;

  // How many units the barracks holds, and whether it holds that many.
  static int StableCapacity();
  static bool StableFull();

  void OnCreate() override { UpdateFTUEProperties(); }
  void Start() override;
  void Update() override;
  int ExecutionOrder() const override { return execution_order::kBaseScreen; }
  void WhenEnabled();
  void WhenDisabled();

  // Buttons.

  void StartBattle();
  void ReturnToMenu();
  void ShowHideBarracks();
  void ShowHideAnimalPanel();
  void MergeAllAnimals();
  void ClearGrid();
  void ShowExpandStablePopup();
  void ShowExpandStablePopupFull();

  // Keeping the screen current.

  void UpdateCardButton(bool active);
  void UpdateCardButton();
  void UpdateUnitNumbers();
  void UpdateBossName();
  void UpdateBarracksCount();
  void UpdateStableSize();
  void UpdateMergeAllButton();
  void UpdateLuckyBoostProgress();
  void ToggleSellButton(bool shown);
  void CheckForMergeableCards(const AnimalPrefabContainer& unit);
  // Around a tile's removal, so that the rows above the view stay where they are.
  void SaveScrollRectValue();
  void RestoreScrollRectValue();
  static bool HasReachedLevelForLuckyBoost();
  static bool IsReadyToShowLuckyBoost();

  // The tutorial.

  bool ftueActive() const { return ftue->ActiveSelf(); }
  bool SeenBuyingFTUE() const { return seenBuyingFTUE_; }
  bool SeenMergingFTUE() const { return seenMergingFTUE_; }
  bool SeenFoodThrowFTUE() const { return seenFoodThrowFTUE_; }
  void CheckIfShouldPlayMergeFTUE();
  void DismissFTUE();
  void UpdateFTUEProperties();

  // Purchases. Each new unit joins the army and shows on the new-card panel.

  void GetAnimalCard();
  // Null when the coins do not suffice.
  const AnimalUnit* TryBuyNewAnimalCard();
  // The purchase itself; taking the coins is left to the caller.
  std::optional<CardPurchase> TryBuyNewAnimalCard(int currencyAmountHeld);
  void RerollAnimalCard(bool fromAd);
  const AnimalUnit* GetLuckyBoostCard(AnimalRarity rarity, const CurrencyAndType& currency);
  bool AttemptSlotPurchase();

 private:
  static bool BuyingOffered();
  // Whether the back key may leave the screen or close the barracks.
  bool BackKeyApplies() const;
  void ShowLevelTitle();
  void StartBuyingFTUE();
  void ShowUnlockOrMergeFTUE();
  void ShowStablePopup(LocIDs title, LocIDs decline);
  void RefreshCardCost();
  // Enlists a drawn unit, and opens the new-card panel for it. Returns its army id.
  int Enlist(int unitID, int rank);
  void ShowNewCard(const AnimalUnit& unit, int armyID, int rank);
  void ConfirmMergeAll();
  void ConfirmClearGrid();
  void ReportCard(std::string_view event, int price, int coins, std::string_view suffix = {}) const;

  std::shared_ptr<const Level> currentLevel_;
  std::string ftueToUpdate_;
  int currentCostForCard_ = 0;
  float cachedScrollValue_ = 1, cachedScrollContentHeight_ = 0;
  bool seenBuyingFTUE_ = false, seenMergingFTUE_ = false, seenFoodThrowFTUE_ = false, mergeAllAvailable_ = false;
};

// On the merge tutorial's panel.
class UI_FTUEMerge : public Component {
 public:
  void DismissFTUE();
};

void BuildBattlefieldSetUpPanel(SceneObject& parent);
void BuildMergeFtuePanel(SceneObject& parent);
void BuildFutureChallengesPanel(SceneObject& parent);

}  // namespace game
