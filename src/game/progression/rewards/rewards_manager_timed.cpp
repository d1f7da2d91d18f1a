// Rewards paid over time or outside battle: the idle chest, VIP gifts, offerwall credits and compensation.
#include <cstdint>

#include "engine/base/version.h"
#include "game/art/sound_names.h"
#include "game/battle/catalogue/animals_container.h"
#include "game/core/global.h"
#include "game/core/master_manager.h"
#include "game/core/save/extended_player_prefs.h"
#include "game/core/save/save_manager.h"
#include "game/core/variables.h"
#include "game/online/ads/ad_manager.h"
#include "game/online/analytics/analytics_manager.h"
#include "game/online/remote/ab_testing_manager.h"
#include "game/progression/areas/menu_diorama.h"
#include "game/progression/levels/level_manager.h"
#include "game/progression/missions/mission_manager.h"
#include "game/progression/rewards/rewards_manager.h"
#include "game/progression/store/store_info.h"
#include "game/progression/wallet/inventory_manager.h"
#include "game/screens/rewards/ui_popup_generic_reward.h"
#include "game/ui/panels/panel_manager.h"
#include "game/ui/popups/popup_manager.h"

namespace game {
namespace {

// Both keys name values stored on players' devices. Renaming one would lose a compensation that is
// still waiting, or the note of the version that last paid one.
constexpr std::string_view kAwaitingCompensationKey = "AwaitingErrorCompensation";
constexpr std::string_view kCompensationVersionKey = "ErrorCompensationVersion";
constexpr int kIdleAdMultiplier = 3;
constexpr int kLevelsPerCompensationChest = 500;

SaveManager& Save() { return MasterManager::SaveManager(); }
InventoryManager& Wallet() { return MasterManager::InventoryManager(); }
// Idle time is counted in whole minutes. Cutting off the seconds is what lets `UpdateIdleChest`
// compare two times for equality and do its work once a minute at most.
DateTime ThisMinute() { return std::chrono::floor<std::chrono::minutes>(Clock::Now()); }

// How many units `rate` an hour have come due by `time`, counted on one fixed grid of the clock. What an update pays is
// the difference between two of these, so a fraction is never cut off: an hour of updates a minute apart pays the
// hour's rate, and a restart between two minutes loses nothing.
std::int64_t DueBy(DateTime time, int rate) {
  const auto sinceEpoch = time.time_since_epoch();
  const auto hours = std::chrono::floor<std::chrono::hours>(sinceEpoch);
  constexpr TimeSpan kHour = std::chrono::hours(1);
  // Whole hours are multiplied apart from the rest, so the product with clock ticks covers less
  // than one hour and stays small. At a rate of 50, the part for 13 minutes past is 50 * 13 / 60 =
  // 10 and for 14 minutes past it is 11, so that minute pays 1, while the one from 12 to 13 pays
  // 0.
  return std::int64_t{rate} * hours.count() + std::int64_t{rate} * (sinceEpoch - hours).count() / kHour.count();
}

}  // namespace

void RewardsManager::LoadTimedRewards() {
  offerwallRewardsQueue_ = Save().GetInt(SavedInts::OfferwallRewardsQueue);
  spinWheelSpins_ = Save().GetInt(SavedInts::SpinWheelSpinsToday);
  nextSubscriptionRewardTime_ = Save().GetTime(SavedStrings::NextVIPRewardTime);
  spinWheelRefreshTime_ = Save().GetTime(SavedStrings::SpinWheelRefreshTime);
  // The tutorial skip initialises a second time.
  AdManager::OnOfferwallSuccessful().UnsubscribeAll(this);
  // Subscribing after the queue has been loaded matters: a credit that came in earlier would be
  // added to the count and then overwritten by the saved value.
  AdManager::OnOfferwallSuccessful().Subscribe(this, &RewardsManager::GiveOfferwallReward);
  // Only ever raises the flag. Assigning the result of the test could wipe a request that was
  // queued before this load.
  if (ExtendedPlayerPrefs::GetInt(kAwaitingCompensationKey) == 1) awaitingErrorCompensation_ = true;
}

// The idle chest.

void RewardsManager::LoadIdleChest() {
  // The rates are needed even when `UpdateIdleChest` returns early because no minute has passed.
  // Without them the rate, and so the capacity, would stay 0 until the next minute.
  UpdateIdleChestRates();
  idleCoins_.amount = Save().GetInt(SavedInts::CurrentCoinCoffiers);
  idleGems_.amount = Save().GetInt(SavedInts::CurrentGemCoffiers);
  const bool firstStart = Save().GetString(SavedStrings::PreviousIdleTimer).empty();
  // On a first start, counting begins now, as there is no earlier time to pay from.
  lastIdleIncrement_ = firstStart ? ThisMinute() : Save().GetTime(SavedStrings::PreviousIdleTimer);
  // Pays for the time since the last saved update, including the time that the game was closed.
  UpdateIdleChest();
  // Needed for the first start, where the update above can return before it saves a time.
  Save().SetTime(SavedStrings::PreviousIdleTimer, lastIdleIncrement_, true);
}

float RewardsManager::IdleProgress() const {
  const int cap = IdleCap(idleCoins_);
  // A rate or capacity of 0 gives an empty bar instead of a division by zero. With a capacity of
  // 10 hours at 60 an hour the cap is 600, so 150 coins are 0.25.
  return cap > 0 ? static_cast<float>(idleCoins_.amount) / static_cast<float>(cap) : 0;
}

void RewardsManager::UpdateIdleChestRates() {
  const int level = MasterManager::LevelManager().GetCurrentCampaignLevel().levelIndex;
  // Integer division, so the rate rises in steps: with an increment of 10, levels 20 to 29 all
  // count as 2 sections. An increment of 0 means no rise at all.
  const int sections = levelIncrement == 0 ? 0 : level / levelIncrement;
  idleCoins_.rate = baseIdleCoinAmount + coinIdleSectionIncrease * sections;
  idleGems_.rate = baseIdleGemAmount + gemIdleSectionIncrease * sections;
}

void RewardsManager::UpdateIdleChest() {
  const DateTime now = ThisMinute();
  if (now == lastIdleIncrement_) return;
  UpdateIdleChestRates();
  for (IdleStore* store : {&idleCoins_, &idleGems_}) {
    // Both ends must use the same rate. Each count runs from the clock's epoch, so two different
    // rates would pay their difference for every hour since then. It follows that the whole gap is
    // paid at the present rate, even if the level rose during it. If the clock was set back, `due`
    // is negative and the store shrinks, but not below 0.
    const std::int64_t due = DueBy(now, store->rate) - DueBy(lastIdleIncrement_, store->rate);
    // The sum is made in 64 bits, so a very long absence cannot overflow it, and the cap, which is
    // an `int`, makes the cast back exact.
    store->amount = static_cast<int>(std::clamp<std::int64_t>(store->amount + due, 0, IdleCap(*store)));
  }
  SaveIdleStores();
  // The time has to move together with the amounts. If it stayed behind, the next update would pay
  // the same minutes again.
  lastIdleIncrement_ = now;
  Save().SetTime(SavedStrings::PreviousIdleTimer, now, true);
}

RewardsManager::IdlePayout RewardsManager::IdleChestPayout(bool addMultiplier) const {
  return {SaturatingMultiply(idleCoins_.amount, addMultiplier ? kIdleAdMultiplier : 1), idleGems_.amount};
}

void RewardsManager::ClaimIdleChest(bool addMultiplier) {
  if (idleCoins_.amount <= 0 && idleGems_.amount <= 0) return;
  // The payout is worked out before the stores are emptied, since it reads them. It covers what
  // the last `UpdateIdleChest` counted; the time of that update is left as it is, so minutes since
  // then still count towards the next claim.
  const auto [coins, gems] = IdleChestPayout(addMultiplier);
  idleCoins_.amount = idleGems_.amount = 0;
  SaveIdleStores();
  Wallet().AddToCurrencies(coins, Currency::Coins);
  Wallet().AddToCurrencies(gems, Currency::Gems);
  // Mission progress counts the coins paid, so a tripled claim also moves the mission three times
  // as far.
  MasterManager::MissionManager().AddToMissionProgress(Missions::CoinsFromIdle, coins);
  Audio::Play("UI_MMChestCollect");
  AnalyticsManager::SendTransactionEvent("idleReward", AnalyticsManager::TransactionType::source,
                                         {TransactionParameter::Coins(coins), TransactionParameter::Gems(gems)});
  Save().RequestSave();
}

int RewardsManager::GetIdleTimeRemaining() const {
  return Clock::SecondsUntil(lastIdleIncrement_ + std::chrono::hours(idleChestCapacity));
}

void RewardsManager::SaveIdleStores() const {
  Save().SetInt(SavedInts::CurrentCoinCoffiers, idleCoins_.amount, true);
  Save().SetInt(SavedInts::CurrentGemCoffiers, idleGems_.amount, true);
}

// VIP.

void RewardsManager::StartSubscription() {
  for (const ChestTypes type : {ChestTypes::BasicChest, ChestTypes::EpicChest}) {
    const TimedChest& chest = *FindTimedChest(type);
    // `kMinDateTime` marks a timer with no end set, and taking a wait from it would go below the
    // earliest time. A running chest keeps the time it has already waited, and only its end moves
    // forward.
    if (chest.endTime != kMinDateTime) SetChestEndTime(type, chest.endTime - VipChestWait(chest));
  }
  // A wait of 0 hours makes the first gift due at once, as `TimeToGetPremiumRewards` accepts a due
  // time equal to now.
  ResetSubscriptionTimer(0);
  // The VIP panel lies over the menu, so leaving it alone would not run the menu's checks that offer the gift.
  const bool menuShown = PanelManager::IsPanelEnabled(PanelID::MainMenu);
  if (PanelManager::IsPanelEnabled(PanelID::VIP)) PanelManager::SwitchToScreen(PanelID::VIP, PanelID::MainMenu);
  if (menuShown) ForceRefreshMenu();
  if (MenuDiorama::activeInstance) MenuDiorama::activeInstance->SpawnToys();
}

void RewardsManager::ResetSubscriptionTimer(int hoursBetween) {
  nextSubscriptionRewardTime_ = Clock::Now() + std::chrono::hours(hoursBetween);
  Save().SetTime(SavedStrings::NextVIPRewardTime, nextSubscriptionRewardTime_, true);
}

bool RewardsManager::TimeToGetPremiumRewards() {
  if (Clock::CapWait(nextSubscriptionRewardTime_, std::chrono::hours(Global::dayInHours))) {
    Save().SetTime(SavedStrings::NextVIPRewardTime, nextSubscriptionRewardTime_, true);
  }
  // The due time is capped first, so the answer and the saved value agree.
  return nextSubscriptionRewardTime_ <= Clock::Now();
}

void RewardsManager::CollectVIPRewards() {
  Wallet().AddToCurrencies(MasterManager::StoreInfo().coinsForVIP, Currency::Coins);
  Wallet().AddToCurrencies(MasterManager::StoreInfo().gemsForVIP, Currency::Gems);
  // The next day runs from the moment of collecting, not from when the gift fell due, so missed
  // days do not add up. Nothing here tests whether a gift is due: callers ask
  // `TimeToGetPremiumRewards` first.
  ResetSubscriptionTimer(Global::dayInHours);
}

void RewardsManager::ForceRefreshMenu() {
  // Closing and reopening is what makes the menu go through its opening steps again; enabling a
  // panel that is already open would not be enough.
  PanelManager::DisablePanel(PanelID::MainMenu, true);
  PanelManager::EnablePanel(PanelID::MainMenu, true);
}

// Offerwall credits and compensation.

void RewardsManager::GiveOfferwallReward(int credits) {
  if (credits <= 0) return;
  Log::Info("Adding offerwall rewards to inventory: {}", credits);
  Wallet().AddToCurrencies(credits, Currency::Gems, {}, false);
  // The gems are already in the wallet. The queue is only a running count of them, which is why
  // `ClearOfferwallRewardQueue` can set it to 0 without taking anything from the player.
  offerwallRewardsQueue_ = SaturatingAdd(offerwallRewardsQueue_, credits);
  Save().SetInt(SavedInts::OfferwallRewardsQueue, offerwallRewardsQueue_);
}

void RewardsManager::ClearOfferwallRewardQueue() {
  offerwallRewardsQueue_ = 0;
  Save().SetInt(SavedInts::OfferwallRewardsQueue, 0);
}

void RewardsManager::QueueErrorCompensation(bool ignoreVersion) {
  const std::string paidIn = ExtendedPlayerPrefs::GetString(kCompensationVersionKey);
  // The version is written when compensation is paid, not when it is queued. Several requests
  // before the payout therefore just set the same flag again and lead to one payment.
  if (paidIn == ApplicationVersion() && !ignoreVersion) {
    Log::Info("[RewardsManager] Not giving Error Compensation due to already giving it out this version : {}", paidIn);
    return;
  }
  Log::Info("[RewardsManager] Enqueing Error Compensation");
  awaitingErrorCompensation_ = true;
  // The stored flag lets a waiting compensation survive a restart, when `LoadTimedRewards` picks
  // it up.
  ExtendedPlayerPrefs::SetInt(kAwaitingCompensationKey, 1);
  Save().RequestSave();
}

// Five and a half cards' worth, in whole hundreds.
int RewardsManager::GetCompensationCoinsGiven() const {
  // Dividing by 100 before the conversion and multiplying after it gives the whole hundreds. At a
  // card cost of 1000 this is 1000 * 5 * 1.1 / 100 = 55, so 5500 coins.
  return SaturatingMultiply(ToInt(static_cast<float>(currentCostForCard_) * 5 * 1.1f / 100), 100);
}

int RewardsManager::GetCompensationChestsGiven() const {
  // The added 1 means that there is at least one chest: level indexes 0 to 499 give 1, and 500
  // gives 2.
  return MasterManager::LevelManager().CurrentCampaignLevelIndex() / kLevelsPerCompensationChest + 1;
}

RewardsManager::Compensation RewardsManager::GiveErrorCompensation() {
  // Reads and clears the flag in one step, so a second call returns zeros and pays nothing.
  if (!std::exchange(awaitingErrorCompensation_, false)) return {};
  Log::Info("[RewardsManager] Actually giving out compensation here");
  const Compensation paid{GetCompensationCoinsGiven(), GetCompensationChestsGiven()};
  Wallet().AddToCurrencies(paid.coinsGiven, Currency::Coins);
  Wallet().AddToChests(paid.chestsGiven, ChestTypes::EpicChest);
  // From here on `QueueErrorCompensation` turns down requests in this version, unless told to
  // ignore it.
  ExtendedPlayerPrefs::SetString(kCompensationVersionKey, std::string(ApplicationVersion()));
  ExtendedPlayerPrefs::SetInt(kAwaitingCompensationKey, 0);
  Save().RequestSave();
  return paid;
}

void RewardsManager::ShowRewardsPopup(LevelRewards reward, int amount) const {
  PopupInfo info{.popupID = PopupIDs::GenericReward, .titleLocID = LocIDs::You_Found};
  if (!rewardSprites.empty()) {
    // A reward with no sprite of its own gets the last one: with 3 sprites, a reward of value 5
    // uses index 2. The check for an empty list also keeps `size() - 1` from wrapping round.
    info.popupImage = rewardSprites[std::min(static_cast<std::size_t>(reward), rewardSprites.size() - 1)];
  }
  PopupManager::ShowOrEnqueuePopup(std::move(info), true);
  if (const auto popup = PopupManager::FindContent<UI_PopupGenericReward>(PopupIDs::GenericReward)) {
    popup->SetReward(reward, amount);
  }
}

int RewardsManager::CalculateTotalCoinRewardForEnemyTeamKills(const Level& level) {
  int total = 0;
  for (const auto& unit : level.levelUnits) {
    const AnimalUnit* kind = MasterManager::AnimalsContainer().GetAnimalUnit(unit.unitID);
    if (!kind) continue;
    // Ranks start at 1 and the list of multipliers at 0, hence the shift.
    const float multiplier = Variables::GetFloat(Variables::coinRewardMultiplier, unit.unitRank - 1);
    const int coins = ToInt(multiplier * static_cast<float>(kind->stats.baseCurrencyReward));
    // Rounding happens per figure, first for the rank and then for the test multiplier, and only
    // then is the figure count applied. With a base of 10, a rank multiplier of 2, a test
    // multiplier of 1.5 and 3 figures, that is 20, then 30, then 90 coins. Multiplying everything
    // before rounding could give a different total.
    total += ToInt(ABTestingManager::BattleCoinRewardMultiplier() * static_cast<float>(coins)) * kind->figureCount;
  }
  return total;
}

}  // namespace game
