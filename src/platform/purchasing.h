// In-app purchases.
#pragma once

#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/base/event.h"

namespace platform {

enum class ProductType { Consumable, NonConsumable, Subscription };

struct ProductDefinition {
  std::string id;
  ProductType type = ProductType::Consumable;
};

struct Product {
  std::string id;
  bool availableToPurchase = false;
  std::string priceText{};
  double price = 0;
  std::string currencyCode{};
};

struct Transaction {
  std::string id;
  std::optional<Product> product;
};

class Purchasing {
 public:
  // The reason for a purchase that was refused because its record could not be kept: nothing was paid.
  static constexpr std::string_view kCannotSave = "CannotSave";

  virtual ~Purchasing() = default;

  engine::Event<> initialised;
  // With the reason's name and a text that may be empty.
  engine::Event<const std::string&, const std::string&> initialiseFailed;
  // A transaction is delivered again at every start until it is confirmed.
  engine::Event<const Transaction&> purchased;
  // With the reason's name.
  engine::Event<const std::optional<Product>&, const std::string&> purchaseFailed;

  virtual void Initialise(std::vector<ProductDefinition> products) = 0;
  virtual std::optional<Product> FindProduct(std::string_view id) const = 0;
  // Throws when the purchase cannot be started.
  virtual void InitiatePurchase(std::string_view productId) = 0;
  // The goods are safely with the player.
  virtual void Confirm(std::string_view transactionId) = 0;

  virtual std::string_view PlatformName() const = 0;
  // Delivers the owned products again, then answers. False at once where the platform offers no such thing.
  virtual bool RestoreTransactions(std::function<void(bool succeeded)> onDone) = 0;
};

}  // namespace platform
