// The player's wallet: currencies, held chests, and what the current battle has earned but not yet paid.
#pragma once

#include <string>
#include <string_view>

#include "game/art/sound_names.h"
#include "game/progression/wallet/currency.h"

namespace game {

class InventoryManager : public Component {
 public:
  EnumArray<Currency, SoundName> currencyGetSounds{"UI_Coins", "UI_Gems", {}};
  EnumArray<Currency, SoundName> currencyLoseSounds{"UI_Spend", "UI_Spend", {}};
  // Raised by the currency bar once it has redrawn the amounts.
  Event<> onUpdateCurrencies;

  static constexpr int NumberOfCurrenies() { return kEnumCount<Currency>; }
  static constexpr int NumberOfChestTypes() { return kEnumCount<ChestTypes>; }

  // Fills the wallet from the save, once.
  void Initialise();

  int GetAmountOfCurrency(Currency currency) const { return currencies_[currency]; }
  // An empty `audioToPlay` means the currency's own sound.
  void AddToCurrencies(int amount, Currency currency, SoundName audioToPlay = {}, bool updateOnScreen = true);
  // Changes nothing, and offers the mini store, when there is too little.
  bool RemoveFromCurrencies(int amount, Currency currency);
  bool HasEnoughCurrency(int amount, Currency currency, bool showPopupIfEmpty) const;
  void PlayCurrencyGetSound(Currency currency) const;
  // Adds and saves an amount that an animation reveals later: the currency bar leaves it out until `Reveal`.
  void AddUnrevealed(int amount, Currency currency);
  // Puts an amount from `AddUnrevealed` on the bar, with the currency's own sound unless `audioToPlay` names one.
  void Reveal(int amount, Currency currency, SoundName audioToPlay = {});
  // What the currency bar shows.
  int GetShownAmountOfCurrency(Currency currency) const;

  int GetRewardsThisRound(Currency currency, bool /*isChallengeLevel*/ = false) const {
    return rewardsThisRound_[currency];
  }
  void AddToRewardsThisRound(int amount, Currency currency, bool showRewards = true);
  // Coins only.
  void TripleRewardsThisRound();
  // Banks the round's rewards.
  void EndRound();

  int GetAmountOfChests(ChestTypes type) const { return chests_[type]; }
  bool HasEnoughChests(int amount, ChestTypes type) const { return chests_[type] >= amount; }
  // The first chest of a type starts that type's timer.
  void AddToChests(int amount, ChestTypes type);
  bool RemoveFromChests(int amount, ChestTypes type);

 private:
  void SaveCurrency(Currency currency) const;
  void SaveChests(ChestTypes type) const;

  EnumArray<Currency, int> currencies_;
  EnumArray<ChestTypes, int> chests_;
  EnumArray<Currency, int> rewardsThisRound_;
  EnumArray<Currency, int> unrevealed_;
  bool hasInitialised_ = false;
};

}  // namespace game
