// The layout of the sheet that confirms a purchase.
#include "game/core/global.h"
#include "game/core/master_manager.h"
#include "game/progression/store/store_info.h"
#include "game/progression/store/store_manager.h"
#include "game/screens/sheets/sheet.h"
#include "game/ui/global_icons.h"
#include "game/ui/kit/kit.h"

namespace game {
namespace {

using namespace kit;

// Turns the product named in the request into a picture and a name, and builds the confirmation
// dialog around them. LookOf searches the store's lists for the product, and BuildPurchaseSheet
// combines what it finds with the price from the request. The "owned" field decides whether buying
// is offered at all. The choice leaves through Sheet::Answering, and the back key counts as
// cancelling.
struct ProductLook {
  Widget picture;
  LocIDs name;
  Substrings substrings{};
};

// The lists are searched in turn and the first match wins. Whatever is in none of them is taken
// for a subscription, and what is neither weekly nor monthly gets the yearly look, so a new kind
// of product needs a case of its own before the last line.
ProductLook LookOf(PurchaseTypes product) {
  const StoreInfo& info = MasterManager::StoreInfo();
  // Goes by index because the icons are matched to the packs by position; at() throws if a pack
  // has no icon.
  for (std::size_t i = 0; i < info.gemPacks.size(); ++i) {
    if (info.gemPacks[i].storeID != product) continue;
    return {RecordPicture(Global::globalIcons().gemPackIcons.at(i)),
            LocIDs::Store_IAP_Gems,
            {StoreManager::GetQuantity(product)}};
  }
  for (const StoreChest& chest : info.chests) {
    if (chest.storeID == product) return {RecordPicture(chest.chestSprite), chest.nameID};
  }
  for (const PremiumPack& pack : info.premiumPacks) {
    if (pack.storeID == product) return {Picture("icons/gift"), pack.packName};
  }
  for (const AnimalPack& pack : info.animalPacks) {
    if (pack.storeID == product) return {Picture("icons/gift"), pack.packName};
  }
  if (product == PurchaseTypes::VIPSubscriptionWeekly) return {Picture("icons/crown"), LocIDs::VIP_Product_Week};
  if (product == PurchaseTypes::VIPSubscriptionMonthly) return {Picture("icons/crown"), LocIDs::VIP_Monthly};
  return {Picture("icons/crown"), LocIDs::VIP_Product_Year};
}

}  // namespace

void BuildPurchaseSheet(Sheet& sheet) {
  // value() throws when the lookup finds no product, so nothing is drawn for an unknown one.
  ProductLook look = LookOf(StoreManager::FindPurchaseType(sheet.Field("product")).value());
  // Any text at all counts as owned, even "0" or "false".
  const bool owned = !sheet.Field("owned").empty();
  sheet.backAnswer = "Cancel";

  // The callback refers to the local look, which must outlive it. Moving the picture out below
  // leaves the substrings in place.
  const Widget name = Label(look.name, Type::Lead).Then([&look](SceneObject& object) {
    object.Get<UILocLabelBase>()->SetSubstituteStrings(look.substrings);
  });
  const Widget product = Row({
                                 std::move(look.picture).Size(240, 240).Loop(Idle::Bob),
                                 Column({name, Value(sheet.Field("price"), Type::Title)}).Gap(8).Grow(),
                             })
                             .On(Well())
                             .Pad(28);
  Widgets buttons{TextButton("Cancel", LocIDs::Confirm_Cancel, sheet.Answering("Cancel")).Grow()};
  // Both buttons grow, so Cancel alone fills the whole row when there is nothing to buy.
  if (!owned) buttons.push_back(TextButton("Buy", LocIDs::Purchase_Buy, sheet.Answering("Buy"), theme::kGo).Grow());

  Mount(sheet, {Dimmer(), Dialog(Label(LocIDs::Purchase_Title, Type::Heading),
                                 {product, Label(owned ? LocIDs::Purchase_Owned : LocIDs::Purchase_NoMoney, Type::Body),
                                  Row(std::move(buttons))})});
}

}  // namespace game
