// The popup that offers coin or gem packs when the purse is short.
#include "game/screens/store/ui_mini_store.h"

#include "game/art/sound_names.h"
#include "game/core/master_manager.h"
#include "game/progression/store/store_info.h"
#include "game/progression/wallet/currency.h"
#include "game/screens/store/ui_paid_offers.h"
#include "game/screens/store/ui_store_screen.h"
#include "game/screens/store/ui_wallet_offers.h"
#include "game/ui/localisation/ui_loc_label_base.h"
#include "game/ui/ui_manager.h"

namespace game {
namespace {

// Fills and shows the mini store's two shelves of coin and gem packs. SetInfo drives it: the first
// call builds the cards from the store screen's templates, and each call refills them, picks the
// shelf and starts the sounds. WhenDisabled stops the shimmer.
constexpr SoundName kShimmerSound = "UI_ChestShimmer";

template <class Widget, class Pack>
void Fill(SceneObject& shelf, const std::vector<Pack>& packs) {
  int index = 0;
  // Cards are matched to packs by their order on the shelf, and at() throws if there are more
  // cards than packs. Inactive ones count because a shelf may still be hidden from the last
  // opening.
  for (const auto& widget : shelf.GetAllInChildren<Widget>(Search::IncludeInactive)) {
    widget->Initialise(packs.at(index), index);
    ++index;
  }
}

}  // namespace

void UI_MiniStore::SetInfo(Currency currency) {
  // The cards must exist before FillCopies looks for them.
  Initialize();
  FillCopies();
  coinsParent->SetActive(currency == Currency::Coins);
  gemsParent->SetActive(currency == Currency::Gems);
  if (currency == Currency::Coins) Title->SetNewLocID(LocIDs::Store_NoCoins);
  if (currency == Currency::Gems) Title->SetNewLocID(LocIDs::Store_NoGems);
  Audio::Play("SFX_Ranged");
  if (!Audio::IsPlaying(kShimmerSound)) Audio::Play(kShimmerSound);
}

void UI_MiniStore::Initialize() {
  // exchange returns the old value: false on the first call, which goes on to build, and true on
  // later ones, which leave at once.
  if (std::exchange(initialized_, true)) return;
  UI_StoreScreen& store = *MasterManager::UIManager().storeScreen;
  const auto copy = [&store](Currency currency, const Template& source, SceneObject& shelf) {
    for (auto left = store.GetCurrencyPacksInfo(currency).size(); left > 0; --left) AddOffer(source, shelf);
  };
  copy(Currency::Coins, store.coinPackTemplate, *coinsParent);
  copy(Currency::Gems, store.gemPackTemplate, *gemsParent);
}

void UI_MiniStore::FillCopies() {
  // Done on every opening, so the cards follow the current pack lists.
  Fill<UI_CoinPack>(*coinsParent, MasterManager::StoreInfo().coinPacks);
  Fill<UI_GemPack>(*gemsParent, MasterManager::StoreInfo().gemPacks);
}

void UI_MiniStore::WhenDisabled() {
  if (Audio::IsPlaying(kShimmerSound)) Audio::Stop(kShimmerSound);
}

}  // namespace game
