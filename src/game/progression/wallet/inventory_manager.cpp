// The player's wallet: currencies, held chests, and what the current battle has earned but not yet paid.
#include "game/progression/wallet/inventory_manager.h"

#include "game/art/sound_names.h"
#include "game/core/master_manager.h"
#include "game/core/save/save_manager.h"
#include "game/online/analytics/analytics_manager.h"
#include "game/progression/rewards/rewards_manager.h"
#include "game/screens/hud/ui_hud.h"
#include "game/screens/store/ui_mini_store.h"
#include "game/ui/popups/popup_manager.h"
#include "game/ui/ui_manager.h"
#include "game/ui/widgets/ui_currency_panel.h"

namespace game {
namespace {

// The keys follow the order of the Currency enum. Reordering one without the other would save
// coins as gems.
constexpr EnumArray<Currency, SavedInts> kCurrencyKeys{SavedInts::Coins, SavedInts::Gems, SavedInts::StableExpansion};

// StableExpansion has empty names by default, so its changes make no sound.
void PlayIfSet(SoundName sound) {
  if (!sound.Empty()) Audio::Play(sound);
}

void RedrawCurrencyBar() {
  if (const auto& bar = MasterManager::UIManager().currencyPanel) bar->UpdateCurrencyOnScreen();
}

void OfferMiniStore(Currency missing) {
  const auto store = PopupManager::FindContent<UI_MiniStore>(PopupIDs::MiniStore);
  // With no mini store to be found the shortage passes silently: no popup and no sound.
  if (!store) return;
  PopupManager::ShowOrEnqueuePopup(
      {.popupID = PopupIDs::MiniStore, .buttonCallbacks = {Bind(*store, &UI_MiniStore::WhenDisabled)}});
  store->SetInfo(missing);
  Audio::Play("SFX_FriendlyDeath");
}

// The save tables take no negative amount: it is damage, which they mend from the last good copy.
int LoadAmount(SavedInts key) { return MasterManager::SaveManager().GetInt(key); }

}  // namespace

void InventoryManager::Initialise() {
  // Loading twice would do harm. During a round the save already includes the round's rewards, so
  // reading it again would put them in currencies_ while rewardsThisRound_ still holds them, and
  // EndRound would pay them twice.
  if (hasInitialised_) return;
  for (const Currency currency : EnumValues<Currency>()) currencies_[currency] = LoadAmount(kCurrencyKeys[currency]);
  chests_[ChestTypes::BasicChest] = LoadAmount(SavedInts::BasicChests);
  chests_[ChestTypes::EpicChest] = LoadAmount(SavedInts::EpicChests);
  RedrawCurrencyBar();
  hasInitialised_ = true;
}

void InventoryManager::AddToCurrencies(int amount, Currency currency, SoundName audioToPlay, bool updateOnScreen) {
  if (amount == 0) return;
  // Stops at the limit of int instead of wrapping to a negative amount, which the save would take
  // for damage.
  currencies_[currency] = SaturatingAdd(currencies_[currency], amount);
  if (currency == Currency::Gems) AnalyticsManager::AddToLifetimeGems(amount);
  if (currency == Currency::Coins) AnalyticsManager::AddToLifetimeCoins(amount);
  SaveCurrency(currency);
  // The amount is already saved by this point. What follows is only sound and display, which are
  // skipped together during a quit or when the caller wants a silent change.
  if (!updateOnScreen || MasterManager::Quitting()) return;
  PlayIfSet(audioToPlay.Empty() ? currencyGetSounds[currency] : audioToPlay);
  RedrawCurrencyBar();
}

bool InventoryManager::RemoveFromCurrencies(int amount, Currency currency) {
  if (!HasEnoughCurrency(amount, currency, true)) return false;
  // Worked out in double, which holds any int exactly, so the subtraction itself cannot overflow.
  currencies_[currency] = ToInt(static_cast<double>(currencies_[currency]) - amount);
  SaveCurrency(currency);
  PlayIfSet(currencyLoseSounds[currency]);
  RedrawCurrencyBar();
  return true;
}

bool InventoryManager::HasEnoughCurrency(int amount, Currency currency, bool showPopupIfEmpty) const {
  const bool enough = currencies_[currency] >= amount;
  // StableExpansion never brings up the mini store, even when the caller asks for the popup.
  if (!enough && showPopupIfEmpty && currency != Currency::StableExpansion) OfferMiniStore(currency);
  return enough;
}

void InventoryManager::PlayCurrencyGetSound(Currency currency) const { PlayIfSet(currencyGetSounds[currency]); }

// The amount can be spent at once; only the display holds it back. With 100 coins, adding 30 here
// makes the balance 130 and the shown amount 100, until Reveal(30) shows 130.
void InventoryManager::AddUnrevealed(int amount, Currency currency) {
  AddToCurrencies(amount, currency, {}, /*updateOnScreen=*/false);
  unrevealed_[currency] = SaturatingAdd(unrevealed_[currency], amount);
}

void InventoryManager::Reveal(int amount, Currency currency, SoundName audioToPlay) {
  if (amount == 0) return;
  // Revealing more than is held back stops at 0, so the bar cannot show more than the balance.
  unrevealed_[currency] = std::max(unrevealed_[currency] - amount, 0);
  if (MasterManager::Quitting()) return;
  PlayIfSet(audioToPlay.Empty() ? currencyGetSounds[currency] : audioToPlay);
  RedrawCurrencyBar();
}

// What is held back may have been spent meanwhile.
int InventoryManager::GetShownAmountOfCurrency(Currency currency) const {
  // With 130 held and 30 of it unrevealed, spending 120 leaves 10, and the bar shows 0 instead of
  // -20.
  return std::max(currencies_[currency] - unrevealed_[currency], 0);
}

void InventoryManager::AddToRewardsThisRound(int amount, Currency currency, bool showRewards) {
  if (amount == 0) return;
  // Kept apart from currencies_, so these rewards cannot be spent before EndRound, although
  // SaveCurrency already writes them as part of the balance.
  rewardsThisRound_[currency] = SaturatingAdd(rewardsThisRound_[currency], amount);
  SaveCurrency(currency);
  PlayCurrencyGetSound(currency);
  const auto& hud = MasterManager::UIManager().uiHud;
  if (showRewards && hud && hud->Owner().ActiveInHierarchy()) hud->UpdateCoins();
}

void InventoryManager::TripleRewardsThisRound() {
  // With 100 coins banked and 40 earned, the round's share becomes 120 and 220 is saved.
  rewardsThisRound_[Currency::Coins] = SaturatingMultiply(rewardsThisRound_[Currency::Coins], 3);
  SaveCurrency(Currency::Coins);
}

void InventoryManager::EndRound() {
  // Must come before the banking below, because Initialise overwrites the balances and would
  // discard what had just been added.
  if (!hasInitialised_) {
    Log::Info("[InventoryManager] InventoryManager has not been initialised from EndRound(), doing so now");
    Initialise();
  }
  for (const Currency currency : EnumValues<Currency>()) {
    // The round's amount is zeroed before AddToCurrencies saves. Left in place, 100 banked and 40
    // earned would be saved as 180, since SaveCurrency adds the two.
    AddToCurrencies(std::exchange(rewardsThisRound_[currency], 0), currency);
  }
  MasterManager::SaveManager().RequestSave();
}

void InventoryManager::AddToChests(int amount, ChestTypes type) {
  if (amount == 0) return;
  // Tested before the count changes: going from 0 to 2 starts the timer once, and going from 2 to
  // 3 leaves the running timer alone.
  if (chests_[type] == 0) MasterManager::RewardsManager().StartNewChest(type);
  chests_[type] = SaturatingAdd(chests_[type], amount);
  SaveChests(type);
}

bool InventoryManager::RemoveFromChests(int amount, ChestTypes type) {
  // Too few chests is a plain refusal, with no popup such as a currency shortage brings.
  if (!HasEnoughChests(amount, type)) return false;
  chests_[type] -= amount;
  SaveChests(type);
  return true;
}

// Every coin and gem is worth keeping through a crash. The round's rewards are saved as banked, since a quit banks
// them: a crash then keeps what a quit would.
void InventoryManager::SaveCurrency(Currency currency) const {
  const int banked = SaturatingAdd(currencies_[currency], rewardsThisRound_[currency]);
  MasterManager::SaveManager().SetInt(kCurrencyKeys[currency], banked, true);
  MasterManager::SaveManager().RequestSave();
}

// A chest is as much worth keeping as a coin. Only these two kinds have saved counts.
void InventoryManager::SaveChests(ChestTypes type) const {
  if (type == ChestTypes::BasicChest) MasterManager::SaveManager().SetInt(SavedInts::BasicChests, chests_[type], true);
  if (type == ChestTypes::EpicChest) MasterManager::SaveManager().SetInt(SavedInts::EpicChests, chests_[type], true);
}

}  // namespace game
