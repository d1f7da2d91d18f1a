// The in-app purchase flow: starts a purchase, has its goods awarded and saved, and reports how it ended.
#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "game/progression/store/purchase_types.h"

namespace platform {
struct Product;
struct Transaction;
}  // namespace platform

namespace game {

// Shares its object with the StoreManager.
class Purchaser : public Component {
 public:
  using PurchaseResult = game::PurchaseResult;
  using PurchaseResultDelegate = game::PurchaseResultDelegate;

  void InitializePurchasing();
  bool Initialised() const { return initialised_; }
  bool IsInitialized() const { return initialised_; }

  // The handler is called exactly once; on Success the goods are already the player's.
  void PurchaseProduct(PurchaseTypes purchaseType, PurchaseResultDelegate handler);
  void PurchaseProduct(std::string_view id, PurchaseResultDelegate handler) { BuyProductID(id, std::move(handler)); }
  void BuyProductID(std::string_view productId, PurchaseResultDelegate handler);
  // "Unavailable" when the service has no price.
  std::string GetPrice(PurchaseTypes purchaseType) const;

  void RestorePurchases(PurchaseResultDelegate handler);
  static bool HavePurchasesBeenRestored();

  void Start() override { InitializePurchasing(); }

 private:
  struct StartedPurchase {
    std::string productId;
    PurchaseResultDelegate handler;
  };

  void OnInitialized();
  void OnInitializeFailed(const std::string& reason, const std::string& info);
  void ProcessPurchase(const platform::Transaction& transaction);
  Routine ProcessOnceManagersAreReady(platform::Transaction transaction);
  static void Deliver(const platform::Transaction& transaction, PurchaseTypes purchaseType, bool startedHere);
  void OnPurchaseFailed(const std::optional<platform::Product>& product, const std::string& reason);
  // Frees the screen, then calls and forgets the handler.
  void Finish(PurchaseResult result);

  bool subscribed_ = false, initialised_ = false;
  // None while no purchase that was started here awaits its outcome.
  std::optional<StartedPurchase> started_;
};

}  // namespace game
