// What every offer in the store shares.
#include "game/screens/store/ui_store_offer.h"

#include "engine/canvas/button.h"
#include "engine/canvas/text.h"
#include "game/core/global.h"
#include "game/core/master_manager.h"
#include "game/online/remote/remote_settings_manager.h"
#include "game/progression/store/purchaser.h"
#include "game/progression/store/store_manager.h"
#include "game/screens/store/ui_store_screen.h"
#include "game/ui/localisation/ui_loc_label_base.h"
#include "game/ui/ui_manager.h"

namespace game {
namespace {

using Remote = RemoteSettingsManager;

// The figures of a decoration that is off are not read, so a short list logs nothing for them.
SaleState ReadSale(const std::string& prefix, const std::string& tagPrefix, auto flag, auto number) {
  // The flags fill the struct's first three members in order, so those must stay in this sequence.
  // For the prefix "Chest" the keys are "ChestBannerIsOn", "ChestTagIsOn" and "ChestStarIsOn".
  SaleState sale{flag(prefix + "BannerIsOn"), flag(tagPrefix + "TagIsOn"), flag(prefix + "StarIsOn")};
  if (sale.IsBannerSaleOn) sale.OnSaleLocID = static_cast<LocIDs>(number(prefix + "BannerLocID"));
  if (sale.IsTagSaleOn) sale.OnTagSalePercentage = number(tagPrefix + "TagPercentage");
  if (sale.IsStarSaleOn) {
    sale.OnStarSaleLocID = static_cast<LocIDs>(number(prefix + "StarLocID"));
    sale.OnStarSaleValue = number(prefix + "StarValue");
  }
  return sale;
}

}  // namespace

SaleState SaleState::FromKeys(const std::string& prefix, const std::string& tagPrefix) {
  return ReadSale(prefix, tagPrefix, Remote::GetBool, Remote::GetInt);
}

SaleState SaleState::FromLists(const std::string& prefix, int index) {
  // The lambdas bind the index, which gives list lookups the same one-key shape as GetBool and
  // GetInt.
  return ReadSale(
      prefix, prefix, [index](const std::string& key) { return Remote::GetCompositeBool(key, index); },
      [index](const std::string& key) { return Remote::GetCompositeInt(key, index); });
}

// All three objects are set both ways, so a refill also takes down a decoration whose sale has
// ended. A percentage of 25 reads "-25%".
void UI_StoreOffer::ShowSale(const SaleState& sale) {
  remoteSaleObject->SetActive(sale.IsBannerSaleOn);
  remoteSaleButtonTag->SetActive(sale.IsTagSaleOn);
  remoteSaleStarObject->SetActive(sale.IsStarSaleOn);
  if (sale.IsBannerSaleOn) remoteSaleText->SetNewLocID(sale.OnSaleLocID);
  if (sale.IsTagSaleOn) remoteSaleButtonText->text = fmt::format("-{}%", sale.OnTagSalePercentage);
  if (sale.IsStarSaleOn) remoteSaleStarText->SetNewLocID(sale.OnStarSaleLocID, {sale.OnStarSaleValue});
}

void UI_PaidOffer::Buy() {
  StoreManager::Instance().Purchaser().PurchaseProduct(Product(), Bind(*this, &UI_PaidOffer::PurchaseResultsCallback));
}

// Any other result leaves the widget as it was.
void UI_PaidOffer::PurchaseResultsCallback(PurchaseResult result, PurchaseTypes) {
  if (result == PurchaseResult::Success) OnPurchaseSuccessful();
}

void UI_PaidOffer::OnPurchaseSuccessful() {
  // The flag must be set first: the banner check reads it and hides the banner once something has
  // been bought.
  Global::SetHasPurchasedAnything(true);
  MasterManager::UIManager().storeScreen->UpdateNoAdsBanner();
}

SceneObject& AddOffer(const Template& source, SceneObject& shelf) {
  SceneObject& offer = Instantiate(source, shelf);
  // The template needs a button among its children, since that object gets the name. The count is
  // taken after the offer has joined the shelf, so the first on an empty shelf ends in 1.
  offer.GetInChildren<Button>()->Owner().name = fmt::format("{}{}", source.name, shelf.Children().size());
  return offer;
}

}  // namespace game
