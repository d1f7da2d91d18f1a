// Purchases confirmed on a sheet. No money is taken; what is owned or still undelivered is kept in the preferences.
#pragma once

#include "engine/base/data.h"
#include "platform/purchasing.h"

namespace platform {

class SheetPurchasing : public Purchasing, public engine::Tracked {
 public:
  // Comma lists: of product ids, and of "transaction id:product id".
  static constexpr std::string_view kOwnedPreference = "Purchasing_Owned";
  static constexpr std::string_view kUnconfirmedPreference = "Purchasing_Unconfirmed";

  // Reads the price list, so that a bad one stops the launch.
  SheetPurchasing();

  void Initialise(std::vector<ProductDefinition> products) override;
  std::optional<Product> FindProduct(std::string_view id) const override;
  void InitiatePurchase(std::string_view productId) override;
  void Confirm(std::string_view transactionId) override;
  std::string_view PlatformName() const override { return "Linux"; }
  bool RestoreTransactions(std::function<void(bool)>) override { return false; }

  // assets/store/prices.json. The ids of the prices are matched to the products once the store names them.
  struct PriceList {
    std::string currency, symbol;
    engine::Data cents;
  };

  static PriceList ReadPriceList(const engine::Data& data);
  // Read once a run, so the start's check and the purchasing share one reading.
  static const PriceList& ShippedPrices();

 private:
  struct Listing {
    Product product;
    ProductType type;
  };

  const Listing* FindListing(std::string_view id) const;
  void FinishInitialising();
  void Conclude(const Listing& listing, bool owned, std::string_view answer);
  void Deliver(const Transaction& transaction, bool recorded);
  void Forget(std::string_view transactionId);

  PriceList prices_;
  std::vector<Listing> listings_;
};

}  // namespace platform
