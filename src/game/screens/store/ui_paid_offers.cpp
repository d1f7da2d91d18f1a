// The offers that are sold for money.
#include "game/screens/store/ui_paid_offers.h"

#include "engine/canvas/image.h"
#include "engine/canvas/text.h"
#include "game/core/global.h"
#include "game/core/save/extended_player_prefs.h"
#include "game/online/remote/remote_settings_manager.h"
#include "game/ui/global_icons.h"
#include "game/ui/localisation/ui_loc_label_base.h"
#include "game/ui/panels/panel_manager.h"

namespace game {

// Fills the widgets of offers sold for money from catalogue entries and reacts once a purchase has
// gone through. Initialise keeps a copy of the entry, because Product() reads the store ID from it
// when the shared Buy() starts a purchase. A success runs OnPurchaseSuccessful, where chests and
// premium packs run the shared steps before opening a panel of their own.
void UI_GemPack::Initialise(const GemPack& pack, int index) {
  currentPack_ = pack;
  gemAmount->text =
      AmountText(RemoteSettingsManager::GetCompositeOverride("GemPackAmountsGiven", index, pack.numberOfGemsRecieved));
  for (const auto& cost : costTexts) cost->text = pack.costAsString;
  gemImage->sprite = Global::globalIcons().gemPackIcons.at(index);
  ShowSale(SaleState::FromLists("GemPack", index));
}

void UI_StoreChest::Initialise(const StoreChest& chest) {
  currentChest_ = chest;
  chestName->SetNewLocID(chest.nameID);
  levelString->SetSubstituteStrings({chest.ranksRecieved});
  chestImage->sprite = chest.chestSprite;
  costText->text = chest.costAsString;
  const auto [normal, epic, legendary] = chest.UnitsByRarity();
  normalAmount->text = AmountText(normal);
  epicAmount->text = AmountText(epic);
  legendaryAmount->text = AmountText(legendary);
  // The sale lists are read at the chest's type value, so their order follows the type and not the
  // place on the shelf.
  ShowSale(SaleState::FromLists("Chest", static_cast<int>(chest.type)));
}

void UI_StoreChest::OnPurchaseSuccessful() {
  UI_PaidOffer::OnPurchaseSuccessful();
  PanelManager::EnablePanel(PanelID::Unlock);
}

void UI_PremiumPack::Initialise(const PremiumPack& pack) {
  currentPack_ = pack;
  // A label may be absent. A count of 1 takes the singular row; 0, 2 and more take the other.
  const auto showPacks = [&pack](const Ref<UILocLabelBase>& label, CardPackTypes type) {
    const int count = pack.CardPacks(type);
    if (label) label->SetNewLocID(count == 1 ? LocIDs::IAP_CardPack_Amount1 : LocIDs::IAP_CardPack_Amount, {count});
  };
  if (gemAmount) gemAmount->text = AmountText(pack.Gems());
  if (coinAmount) coinAmount->text = AmountText(pack.Coins());
  showPacks(cardPackAmount, CardPackTypes::Basic);
  showPacks(superCardPackAmount, CardPackTypes::Super);
  if (costString) costString->text = pack.costAsString;
  ShowSale(SaleState::FromKeys(pack.KeyPrefix() + "Sale"));
  if (packName) packName->SetNewLocID(pack.packName);
}

void UI_PremiumPack::OnPurchaseSuccessful() {
  UI_PaidOffer::OnPurchaseSuccessful();
  // The saved 1 keeps a one-time pack hidden later, since FillWidgets shows it only while the
  // value is 0 or less.
  if (currentPack_.singlePurchase) {
    ExtendedPlayerPrefs::SetInt(currentPack_.playerPrefsID, 1);
    Owner().SetActive(false);
  }
  // A pack of gems and coins alone has no cards to open, so the panel stays shut.
  if (currentPack_.CardPacks(CardPackTypes::Basic) > 0 || currentPack_.CardPacks(CardPackTypes::Super) > 0) {
    PanelManager::EnablePanel(PanelID::OpeningPack);
  }
}

}  // namespace game
