// The in-app purchase flow.
#include "game/progression/store/purchaser.h"

#include "engine/base/strings.h"
#include "game/core/global.h"
#include "game/core/master_manager.h"
#include "game/core/save/extended_player_prefs.h"
#include "game/core/save/save_manager.h"
#include "game/online/ads/ad_integration.h"
#include "game/online/analytics/analytics_manager.h"
#include "game/progression/levels/level_manager.h"
#include "game/progression/store/store_manager.h"
#include "game/screens/debug/ui_debug.h"
#include "game/screens/store/ui_store_screen.h"
#include "game/ui/ui_manager.h"
#include "game/ui/widgets/fullscreen_blocker.h"
#include "platform/purchasing.h"
#include "platform/services.h"

namespace game {
namespace {

// Sells products for money through the platform's purchasing service, with one started purchase at
// a time. BuyProductID keeps the product id and handler in started_, the service answers through
// the events subscribed in InitializePurchasing, and Finish empties started_ and calls the
// handler. A known product that arrives without having been started here still has its goods
// awarded and saved, but with no analytics and no handler call. Restoring runs beside this, with a
// callback of its own and a saved flag that stops a second restore.
constexpr std::string_view kRestoredKey = "S_PurchasesRestored";

platform::Purchasing& Store() { return platform::Service<platform::Purchasing>(); }

// Dereferences the product unchecked, which holds because ProcessPurchase lets no transaction
// without one get this far.
void ReportAndAward(const platform::Transaction& transaction, PurchaseTypes purchaseType) {
  const platform::Product& product = *transaction.product;
  AnalyticsManager::LogStoreItemPurchased(product.id);
  AnalyticsManager::SendGameAnalyticEvent(fmt::format("item_purchased:{}:{}:Level_{}", transaction.id, product.id,
                                                      MasterManager::LevelManager().CurrentCampaignLevelIndex()));
  AdIntegration::Instance().IapPurchased(static_cast<float>(product.price), product.currencyCode);
  // Has to precede the transaction event, which lists the items this call returns.
  const auto items = StoreManager::Instance().AwardProduct(purchaseType);
  const auto analytics = AnalyticsManager::Instance();
  AnalyticsManager::SendTransactionEvent(
      "itemPurchased", AnalyticsManager::TransactionType::source, items,
      {{"transactionID", transaction.id},
       {"qonversionID", analytics ? platform::EventValue(analytics->QonversionID()) : platform::EventValue()}});
  AnalyticsManager::SetPurchaseMade();
}

}  // namespace

// Can be called again until OnInitialized has run, so a failed initialisation may be retried.
void Purchaser::InitializePurchasing() {
  if (initialised_) return;
  // The exchange yields the old value, so a retry skips this block and no event is handled twice.
  // Subscribing comes before Initialise so that no answer can arrive unheard.
  if (!std::exchange(subscribed_, true)) {
    Store().initialised.Subscribe(this, &Purchaser::OnInitialized);
    Store().initialiseFailed.Subscribe(this, &Purchaser::OnInitializeFailed);
    Store().purchased.Subscribe(this, &Purchaser::ProcessPurchase);
    Store().purchaseFailed.Subscribe(this, &Purchaser::OnPurchaseFailed);
  }
  std::vector<platform::ProductDefinition> products;
  // Registers one product for each enum value, so a value added to PurchaseTypes also needs an
  // entry that GetPurchaseInfo can find.
  for (const PurchaseTypes type : EnumValues<PurchaseTypes>()) {
    const auto info = StoreManager::GetPurchaseInfo(type);
    products.push_back({std::string(info.code), info.productType});
  }
  Store().Initialise(std::move(products));
}

void Purchaser::OnInitialized() {
  UI_Debug::DebugLog("OnInitialized: PASS");
  initialised_ = true;
}

// Leaves initialised_ false: purchases go on being refused with NotInitialised, and
// InitializePurchasing may be tried again.
void Purchaser::OnInitializeFailed(const std::string& reason, const std::string& info) {
  Log::Info("OnInitializeFailed InitializationFailureReason:{}{}{}", reason, info.empty() ? "" : " - ", info);
}

std::string Purchaser::GetPrice(PurchaseTypes purchaseType) const {
  const auto product =
      initialised_ ? Store().FindProduct(StoreManager::GetPurchaseInfo(purchaseType).code) : std::nullopt;
  return product ? product->priceText : "Unavailable";
}

void Purchaser::PurchaseProduct(PurchaseTypes purchaseType, PurchaseResultDelegate handler) {
  BuyProductID(StoreManager::GetPurchaseInfo(purchaseType).code, std::move(handler));
}

// Each refusal calls the handler before this returns, so callers must be ready for an answer
// during the call. A second purchase asked for while one is pending gets Failure, and the first
// keeps its handler.
void Purchaser::BuyProductID(std::string_view productId, PurchaseResultDelegate handler) {
  // Holds the handler by reference, so it calls whatever that variable contains at the time, and
  // nothing once the handler has been moved away.
  const auto refuse = [&](PurchaseResult result) {
    if (handler) handler(result, StoreManager::ConvertCodeToPurchaseType(productId));
  };
  if (!initialised_) {
    UI_Debug::DebugLog("BuyProductID FAIL. Not initialised.");
    return refuse(PurchaseResult::NotInitialised);
  }
  if (const auto product = Store().FindProduct(productId); !product || !product->availableToPurchase) {
    UI_Debug::DebugLog(
        "BuyProductID: FAIL. Not purchasing product, either is not found or is not available for purchase");
    return refuse(PurchaseResult::BadProductID);
  }
  // Replacing the purchase in flight would leave its handler without an answer.
  if (started_) return refuse(PurchaseResult::Failure);
  // Tested before any money is asked for, since goods that cannot be saved would be gone at the
  // next start.
  if (SaveManager::SavesFail()) {
    SaveManager::ShowSaveFailed(LocIDs::Purchase_CannotSave);
    return refuse(PurchaseResult::Failure);
  }

  UI_Debug::DebugLog("Purchasing product asychronously: '{}'", productId);
  // Kept before asking, since a store may answer before it returns.
  started_ = {std::string(productId), std::move(handler)};
  try {
    Store().InitiatePurchase(productId);
  } catch (const std::exception& error) {
    Log::Error("Initiate purchase failed with error: {}", error.what());
    // If started_ is already empty, the store answered before it threw and the handler has been
    // called, so it must not be called again. Otherwise the handler is moved back first, because
    // refuse would find only the moved-from variable.
    if (auto kept = std::exchange(started_, std::nullopt)) {
      handler = std::move(kept->handler);
      refuse(PurchaseResult::Failure);
    }
    return;
  }
  // Once the store has answered within the call, Finish has already run, and no later outcome
  // would come to lift a blocker enabled here.
  if (started_) FullscreenBlocker::Enable();
}

void Purchaser::ProcessPurchase(const platform::Transaction& transaction) {
  if (transaction.product) {
    // The routine takes its own copy of the transaction, as it may wait for many frames after the
    // reference given here has ended.
    StartRoutine(ProcessOnceManagersAreReady(transaction));
    return;
  }
  Log::Error("Tried to process null product");
  Store().Confirm(transaction.id);
  Finish(PurchaseResult::Failure);
}

// A transaction left over from the last run arrives on the loading scene, where there is no wallet yet.
Routine Purchaser::ProcessOnceManagersAreReady(platform::Transaction transaction) {
  while (!MasterManager::Instance() || !MasterManager::Instance()->ManagersStarted()) co_await WaitOneFrame();

  const platform::Product& product = *transaction.product;
  UI_Debug::DebugLog("ProcessPurchase: {}:{}", product.id, transaction.id);
  if (!product.currencyCode.empty()) {
    UI_Debug::DebugLog("ProcessPurchase: {}:{}", product.currencyCode, product.priceText);
  }
  // Read after the wait, against the purchase pending by then. If a leftover gem pack arrives
  // while a chest is being bought, this is false: the gems are awarded and the chest's handler
  // goes on waiting.
  const bool startedHere = started_ && started_->productId == product.id;

  const auto purchaseType = StoreManager::FindPurchaseType(product.id);
  bool awarded = false;
  if (purchaseType) {
    // After a fault it stays unconfirmed, and comes again at the next start.
    awarded = Guard([&] { Deliver(transaction, *purchaseType, startedHere); });
  } else {
    Log::Error("[Purchaser] {} is no product of this game, so nothing is granted", product.id);
    Store().Confirm(transaction.id);
  }

  // Comes after Deliver, so a handler that gets Success finds the goods awarded and their save
  // requested. A fault in Deliver is answered with Failure although the transaction stays open.
  if (startedHere || !purchaseType) {
    Finish(awarded ? PurchaseResult::Success : PurchaseResult::Failure);
  } else {
    UI_Debug::DebugLog("Not sending analytics for restored purchase {}", product.id);
  }
}

// Confirm must stay behind the award. If AwardProduct throws, Confirm is skipped and the
// transaction comes again; confirmed first, the goods would be lost.
void Purchaser::Deliver(const platform::Transaction& transaction, PurchaseTypes purchaseType, bool startedHere) {
  if (startedHere) {
    ReportAndAward(transaction, purchaseType);
  } else {
    StoreManager::Instance().AwardProduct(purchaseType);
    Log::Info("Skipped logging purchase");
  }
  Global::SetHasPurchasedAnything(true);
  // The goods and the confirmation go in this frame's one write: the next start delivers what neither outlived.
  MasterManager::SaveManager().RequestSave();
  Store().Confirm(transaction.id);
  if (const auto screen = MasterManager::UIManager().storeScreen) screen->UpdateNoAdsBanner();
}

void Purchaser::OnPurchaseFailed(const std::optional<platform::Product>& product, const std::string& reason) {
  if (product) {
    UI_Debug::DebugLog("OnPurchaseFailed: FAIL. Product: '{}', PurchaseFailureReason: {}", product->id, reason);
  } else {
    Log::Error("Failed with null product");
  }
  // The service can report a failed save after the check in BuyProductID has passed, and the
  // player then sees the same message.
  if (reason == platform::Purchasing::kCannotSave) SaveManager::ShowSaveFailed(LocIDs::Purchase_CannotSave);
  Finish(PurchaseResult::Failure);
}

void Purchaser::Finish(PurchaseResult result) {
  FullscreenBlocker::DisableAfterFrame();
  // Emptied before the handler runs, so the handler may start another purchase at once instead of
  // being refused as if one were still pending. A further Finish finds nothing here and calls no
  // one.
  const auto finished = std::exchange(started_, std::nullopt);
  if (finished && finished->handler) {
    finished->handler(result, StoreManager::ConvertCodeToPurchaseType(finished->productId));
  }
}

bool Purchaser::HavePurchasesBeenRestored() { return ExtendedPlayerPrefs::GetInt(kRestoredKey) == 1; }

void Purchaser::RestorePurchases(PurchaseResultDelegate handler) {
  // Copies the handler, because the service may call back after RestorePurchases has returned.
  const auto report = [handler](PurchaseResult result) {
    if (handler) handler(result, PurchaseTypes::RestorePurchase);
  };
  UI_Debug::DebugLog("Purchases previously restored: {}", FlagText(HavePurchasesBeenRestored()));
  // The flag is set only after a restore that succeeded, so a failed one can be repeated.
  if (HavePurchasesBeenRestored()) return report(PurchaseResult::AlreadyOwned);
  if (!initialised_) {
    UI_Debug::DebugLog("RestorePurchases FAIL. Not initialized.");
    return report(PurchaseResult::NotInitialised);
  }

  // The callback learns only whether the request succeeded, so Success says nothing about which
  // products came back, if any.
  const bool offered = Store().RestoreTransactions([report](bool succeeded) {
    UI_Debug::DebugLog("RestorePurchases continuing: {}. If no further messages, no purchases available to restore.",
                       FlagText(succeeded));
    if (!succeeded) {
      UI_Debug::DebugLog("Failed to restore purchases. Unsure why.");
      return report(PurchaseResult::Failure);
    }
    UI_Debug::DebugLog("Flagging purchases as restored");
    ExtendedPlayerPrefs::SetInt(kRestoredKey, 1);
    MasterManager::SaveManager().RequestSave();
    report(PurchaseResult::Success);
  });
  if (offered) return UI_Debug::DebugLog("RestorePurchases started ...");
  UI_Debug::DebugLog("RestorePurchases FAIL. Not supported on this platform. Current = {}", Store().PlatformName());
  report(PurchaseResult::Failure);
}

}  // namespace game
