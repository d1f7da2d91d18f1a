// Knows the products that are sold for money, and grants what each one buys.
#include "game/progression/store/store_manager.h"

#include "game/battle/army/army_manager.h"
#include "game/core/master_manager.h"
#include "game/core/save/extended_player_prefs.h"
#include "game/core/save/player_prefs_value_handler.h"
#include "game/core/save/save_manager.h"
#include "game/online/remote/remote_settings_manager.h"
#include "game/progression/rewards/rewards_manager.h"
#include "game/progression/store/purchaser.h"
#include "game/progression/store/store_info.h"
#include "game/progression/wallet/inventory_manager.h"
#include "game/screens/debug/ui_debug.h"

namespace game {
namespace {

using Items = std::vector<TransactionParameter>;
using enum PurchaseTypes;
using enum platform::ProductType;

// OfferEnd both adds this to the saved start and uses it as the longest wait allowed, then
// subtracts it to get the start back. All three uses need the same value.
constexpr std::chrono::hours kStarterOfferLength{48};

// Each row gives the type, the store's product code, the kind of product, whether it may be bought
// again, and the quantity. The code also forms the key of the saved "bought" flag, so changing the
// code of a one-time product makes the game forget that a player owns it.
constexpr StoreManager::PurchaseInfo kPurchaseCodes[] = {
    {RestorePurchase, "restoredPurchases", NonConsumable, false, 1},
    {FPPStarterPack, "iap_pack_beginner", NonConsumable, false, 1},
    {PremiumPack_1, "iap_pack_premium", Consumable, true, 1},
    {TinyGemPack, "iap_gem_01_tiny", Consumable, true, 100},
    {SmallGemPack, "iap_gem_02_small", Consumable, true, 500},
    {NormalGemPack, "iap_gem_03_normal", Consumable, true, 1250},
    {LargeGemPack, "iap_gem_04_large", Consumable, true, 2500},
    {HugeGemPack, "iap_gem_05_huge", Consumable, true, 5000},
    {MassiveGemPack, "iap_gem_06_massive", Consumable, true, 15000},
    {PuppyChest, "iap_toybox_01_special", Consumable, true, 1},
    {BeastChest, "iap_toybox_02_collector", Consumable, true, 1},
    {KingdomChest, "iap_toybox_03_mega", Consumable, true, 1},
    {AnimalPackArctic, "iap_pack_christmas", Consumable, false, 1},
    {VIPSubscriptionWeekly, "sub_vip_01_week", Subscription, false, 1},
    {VIPSubscriptionMonthly, "sub_vip_03_month", Subscription, false, 1},
    {VIPSubscriptionYearly, "sub_vip_03_year", Subscription, false, 1},
};

// Relies on the gem packs standing together in the enum, from TinyGemPack to MassiveGemPack. A
// value placed between them would be granted as gems, and would shift the places that GetQuantity
// works out.
bool IsGemPack(PurchaseTypes type) { return type >= TinyGemPack && type <= MassiveGemPack; }

// The last entry for the product; null, and logged, when there is none.
template <class Entry>
const Entry* FindEntry(const std::vector<Entry>& entries, PurchaseTypes product) {
  const auto found =
      std::find_if(entries.rbegin(), entries.rend(), [=](const Entry& e) { return e.storeID == product; });
  // The pointer leads into the catalogue's own vector, so it holds only while that vector is left
  // unchanged.
  if (found != entries.rend()) return &*found;
  Log::Error("{} not found.", EnumName(product));
  return nullptr;
}

Items AwardPremiumPack(PurchaseTypes product) {
  const PremiumPack* pack = FindEntry(MasterManager::StoreInfo().premiumPacks, product);
  if (!pack) return {};
  Items items;
  // These tests only keep empty amounts out of the returned list. The wallet calls below need
  // none, because AddToCurrencies ignores 0.
  if (pack->coinsRecieved > 0) items.push_back(TransactionParameter::Coins(pack->Coins()));
  if (pack->gemsRecieved > 0) items.push_back(TransactionParameter::Gems(pack->Gems()));
  MasterManager::InventoryManager().AddToCurrencies(pack->Coins(), Currency::Coins);
  MasterManager::InventoryManager().AddToCurrencies(pack->Gems(), Currency::Gems);
  // OpenCardPacks has already credited the cards, so the ids are only reported here. AwardChest
  // differs: it adds each unit to the army itself.
  std::ranges::move(TransactionParameter::Units(StoreManager::OpenCardPacks(*pack)), std::back_inserter(items));
  return items;
}

Items AwardGems(PurchaseTypes product) {
  // Goes through GetQuantity, not the table, so that a remote override changes the gems paid and
  // the amount reported alike.
  const int gems = StoreManager::GetQuantity(product);
  MasterManager::InventoryManager().AddToCurrencies(gems, Currency::Gems);
  return {TransactionParameter::Gems(gems)};
}

Items AwardChest(PurchaseTypes product) {
  const StoreChest* chest = FindEntry(MasterManager::StoreInfo().chests, product);
  if (!chest) return {};
  const auto units =
      MasterManager::RewardsManager().OpenStoreChest(chest->UnitsByRarity(), chest->type, chest->ranksRecieved);
  for (const int unitID : units) MasterManager::ArmyManager().AddToArmy(unitID, chest->ranksRecieved);
  return TransactionParameter::Units(units);
}

// Gem packs are caught by their range before the switch, so they need no cases. An empty list does
// not by itself mean failure: a subscription starts and still returns no items.
Items Grant(PurchaseTypes product) {
  if (IsGemPack(product)) return AwardGems(product);
  switch (product) {
    case FPPStarterPack:
    case PremiumPack_1:
      return AwardPremiumPack(product);
    case PuppyChest:
    case BeastChest:
    case KingdomChest:
      return AwardChest(product);
    case VIPSubscriptionWeekly:
    case VIPSubscriptionMonthly:
    case VIPSubscriptionYearly:
      MasterManager::RewardsManager().StartSubscription();
      return {};
    default:
      UI_Debug::DebugLog("AwardProduct ~ I don't know how to handle {}... Please fill me in.", EnumName(product));
      return {};
  }
}

}  // namespace

// Made in OnCreate, and only for the instance that stays. Whatever reads a preference therefore
// needs OnCreate to have run first.
struct StoreManager::Preferences {
  PlayerPrefBoolValueHandler fppTimerStarted{"fppTimerStarted", false};
  PlayerPrefStringValueHandler fppStartTimer{"fppStartTime"};
  std::map<PurchaseTypes, PlayerPrefBoolValueHandler> purchasePlayerPrefsHandlers;

  // Makes the handler on first use, under a key built from the product's code: FPPStarterPack is
  // kept as "iap_pack_beginner_bought". The returned reference stays good while other handlers are
  // added, since a std::map does not move its entries.
  PlayerPrefBoolValueHandler& GetPurchasePlayerPrefHandler(PurchaseTypes product) {
    if (!purchasePlayerPrefsHandlers.contains(product)) {
      purchasePlayerPrefsHandlers.try_emplace(product, fmt::format("{}_bought", GetPurchaseInfo(product).code), false);
    }
    return purchasePlayerPrefsHandlers.at(product);
  }
};

// Both are defined here because Preferences is incomplete in the header, and the unique_ptr needs
// the whole type to destroy it.
StoreManager::StoreManager() = default;
StoreManager::~StoreManager() = default;

// The Purchaser goes on first because OnCreate looks for it on the same object.
void StoreManager::Build(SceneObject& object) {
  object.Add<game::Purchaser>();
  object.Add<StoreManager>();
}

StoreManager& StoreManager::Instance() {
  // Counts on OnCreate having set instance_ by the time Instantiate returns, as the next line
  // dereferences it.
  if (!instance_) Instantiate({"Editor Store Manager", Build});
  return *instance_;
}

void StoreManager::OnCreate() {
  // The first instance wins. A second one leaves before preferences_ is made, so both its
  // components are switched off: Start and Update would dereference the null pointer.
  if (instance_) {
    Owner().Get<game::Purchaser>()->SetEnabled(false);
    SetEnabled(false);
    return Owner().Destroy();
  }
  instance_ = this;
  Owner().KeepAcrossLoads();
  purchaser_ = Owner().Get<game::Purchaser>();
  preferences_ = std::make_unique<Preferences>();
}

void StoreManager::Start() {
  Initialise();
  // The flag is tested first, so a first run goes straight to RestartOffer without OfferEnd.
  // Later, an offer begun 20 hours ago runs on with 28 hours left, while one begun 50 hours ago is
  // over and starts afresh.
  if (preferences_->fppTimerStarted && OfferEnd() > Clock::Now()) return;
  RestartOffer();
  preferences_->fppTimerStarted.SetValue(true);
}

void StoreManager::Update() {
  // Until the starter pack is bought, an offer that runs out is followed at once by a new one.
  // After the purchase the first test fails, and the end is no longer worked out here.
  if (!HasPurchasedItem(FPPStarterPack) && OfferEnd() < Clock::Now()) RestartOffer();
}

void StoreManager::OnDestroy() {
  // Null on a duplicate that OnCreate turned away, which has nothing to save.
  if (!preferences_) return;
  preferences_->fppTimerStarted.Save();
  preferences_->fppStartTimer.Save();
}

void StoreManager::Initialise() {
  // Text that cannot be parsed gives the earliest time, so the offer counts as long over and Start
  // begins a new one.
  cachedFppStartTime_ = ParseDateTime(preferences_->fppStartTimer.Value()).value_or(kMinDateTime);
}

DateTime StoreManager::OfferEnd() {
  DateTime end = cachedFppStartTime_ + kStarterOfferLength;
  // If the clock goes back 10 hours just after the start, the end lies 58 hours away. It is pulled
  // in to 48 hours from now, and the start becomes now. The new start must be stored: otherwise
  // each call would cap against a later now, and the end would keep sliding.
  if (Clock::CapWait(end, kStarterOfferLength)) {
    cachedFppStartTime_ = end - kStarterOfferLength;
    preferences_->fppStartTimer.SetValue(FormatDateTime(cachedFppStartTime_));
    preferences_->fppStartTimer.Save();
  }
  return end;
}

// Changes the cached time and the saved text together, so that a restart of the game resumes the
// same offer. The fppTimerStarted flag is left to Start.
void StoreManager::RestartOffer() {
  cachedFppStartTime_ = Clock::Now();
  preferences_->fppStartTimer.SetValue(FormatDateTime(cachedFppStartTime_));
  preferences_->fppStartTimer.Save();
}

void StoreManager::Save() { PlayerPrefsValueHandler::SaveAllDirtyPlayerPrefs(); }

std::span<const StoreManager::PurchaseInfo> StoreManager::PurchaseCodes() { return kPurchaseCodes; }

StoreManager::PurchaseInfo StoreManager::GetPurchaseInfo(PurchaseTypes purchaseType) {
  const auto found = std::ranges::find(kPurchaseCodes, purchaseType, &PurchaseInfo::type);
  if (found != std::end(kPurchaseCodes)) return *found;
  Log::Error("PurchaseCodes does not contain a definition for {}", static_cast<int>(purchaseType));
  // The default entry has an empty code and a quantity of 0. AwardProduct recognises an undefined
  // product by that empty code.
  return {};
}

std::optional<PurchaseTypes> StoreManager::FindPurchaseType(std::string_view purchaseCode) {
  const auto found = std::ranges::find(kPurchaseCodes, purchaseCode, &PurchaseInfo::code);
  return found == std::end(kPurchaseCodes) ? std::nullopt : std::optional(found->type);
}

// A caller that must tell an unknown code from a real SmallGemPack has to use FindPurchaseType,
// which returns nullopt.
PurchaseTypes StoreManager::ConvertCodeToPurchaseType(std::string_view purchaseCode) {
  return FindPurchaseType(purchaseCode).value_or(SmallGemPack);
}

int StoreManager::GetQuantity(PurchaseTypes purchaseType) {
  const int quantity = GetPurchaseInfo(purchaseType).quantity;
  if (!IsGemPack(purchaseType)) return quantity;
  // The override is looked up by place among the gem packs, counted from 0: TinyGemPack asks for
  // place 0 and passes its table quantity of 100 along.
  const int place = static_cast<int>(purchaseType) - static_cast<int>(TinyGemPack);
  return RemoteSettingsManager::GetCompositeOverride("GemPackAmountsGiven", place, quantity);
}

std::string StoreManager::GetPrice(PurchaseTypes purchaseType) const { return purchaser_->GetPrice(purchaseType); }

bool StoreManager::HasPurchasedItem(PurchaseTypes purchaseType) {
  return preferences_->GetPurchasePlayerPrefHandler(purchaseType);
}

Items StoreManager::AwardProduct(PurchaseTypes purchaseType) {
  const PurchaseInfo info = GetPurchaseInfo(purchaseType);
  if (info.code.empty()) {
    UI_Debug::DebugLog(
        "StoreManager.AwardProduct invoked. However, the PurchaseTypes [{}] is not defined. We should not have "
        "gotten here if that is the case. Please Investigate",
        static_cast<int>(purchaseType));
    return {};
  }
  // Both conditions matter. AnimalPackArctic and the subscriptions have multiPurchase false too,
  // but they are not NonConsumable, so they can be awarded repeatedly.
  const bool once = info.productType == NonConsumable && !info.multiPurchase;
  if (once && HasPurchasedItem(purchaseType)) {
    UI_Debug::DebugLog("Tried to award {}, but this Non-Consumable has already been awarded.", EnumName(purchaseType));
    return {};
  }
  UI_Debug::DebugLog("StoreManager Awarded item [{}] (PurchaseCode={}]", EnumName(purchaseType), info.code);
  Items items = Grant(purchaseType);

  // The flag and the goods reach the device in one write: neither can outlive a crash without the other.
  if (once) {
    auto& bought = preferences_->GetPurchasePlayerPrefHandler(purchaseType);
    bought.SetValue(true);
    bought.SaveInternal();
  }
  MasterManager::SaveManager().RequestSave();
  return items;
}

std::vector<int> StoreManager::OpenCardPacks(const PremiumPack& pack) {
  std::vector<int> units;
  // The ids come in the catalogue's order of packs, not the order in which the premium pack lists
  // them. Each copy is drawn separately, so a count of 2 makes two calls to CreditCardPack.
  for (const CardPack& cards : MasterManager::StoreInfo().cardPacks) {
    for (int left = pack.CardPacks(cards.type); left > 0; --left) {
      for (const CreditedCard& card : MasterManager::RewardsManager().CreditCardPack(cards, cards.rarityOdds)) {
        units.push_back(card.animal);
      }
    }
  }
  // This flag lies under the pack's own playerPrefsID and is separate from the "bought" flag that
  // AwardProduct sets.
  if (pack.singlePurchase) ExtendedPlayerPrefs::SetInt(pack.playerPrefsID, 1);
  return units;
}

void StoreManager::RestorePurchases(Action onRestorePurchasesSequenceFinished) {
  // Stored before the request, so it is in place even if the handler is called before
  // RestorePurchases returns. A second request made meanwhile replaces the first callback.
  onRestorePurchasesSequenceFinished_ = std::move(onRestorePurchasesSequenceFinished);
  purchaser_->RestorePurchases(Bind(*this, &StoreManager::RestorePurchasesHandler));
}

void StoreManager::RestorePurchasesHandler(PurchaseResult, PurchaseTypes) {
  FinishRestorePurchases();
  // Runs whatever the result was. The member is emptied before the call, so the callback runs once
  // and may itself begin another restore without its new callback being wiped.
  if (const Action onFinished = std::exchange(onRestorePurchasesSequenceFinished_, nullptr)) onFinished();
}

void StoreManager::FinishRestorePurchases() {
  MasterManager::RewardsManager().ClearHistory();
  MasterManager::ArmyManager().ClearNewAnimalQueue();
}

}  // namespace game
