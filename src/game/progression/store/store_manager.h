// Knows the products that are sold for money, and grants what each one buys.
#pragma once

#include <map>
#include <memory>
#include <optional>
#include <span>
#include <string>
#include <vector>

#include "engine/base/clock.h"
#include "game/online/analytics/transaction_parameter.h"
#include "game/progression/store/purchase_types.h"
#include "platform/purchasing.h"

namespace game {

class Purchaser;
struct PremiumPack;

// Stays for the whole run, on one object with its Purchaser.
class StoreManager : public Component {
 public:
  using PurchaseTypes = game::PurchaseTypes;

  struct PurchaseInfo {
    PurchaseTypes type{};
    std::string_view code;
    platform::ProductType productType{};
    bool multiPurchase = false;
    int quantity = 0;
  };

  StoreManager();
  ~StoreManager() override;

  // Makes one when there is none.
  static StoreManager& Instance();
  // Puts a StoreManager and its Purchaser on the object.
  static void Build(SceneObject& object);
  game::Purchaser& Purchaser() const { return *purchaser_; }

  static std::span<const PurchaseInfo> PurchaseCodes();
  static PurchaseInfo GetPurchaseInfo(PurchaseTypes purchaseType);
  static std::optional<PurchaseTypes> FindPurchaseType(std::string_view purchaseCode);
  // SmallGemPack for an unknown code.
  static PurchaseTypes ConvertCodeToPurchaseType(std::string_view purchaseCode);
  static int GetQuantity(PurchaseTypes purchaseType);
  std::string GetPrice(PurchaseTypes purchaseType) const;

  // Returns what was granted.
  std::vector<TransactionParameter> AwardProduct(PurchaseTypes purchaseType);
  // Adds the cards to the army, and returns their unit ids in the order of drawing.
  static std::vector<int> OpenCardPacks(const PremiumPack& pack);
  bool HasPurchasedItem(PurchaseTypes purchaseType);

  void RestorePurchases(Action onRestorePurchasesSequenceFinished);
  static void FinishRestorePurchases();

  // Reads when the starter pack's offer began.
  void Initialise();
  static void Save();

  void OnCreate() override;
  void Start() override;
  void Update() override;
  void OnDestroy() override;

 private:
  struct Preferences;

  void RestorePurchasesHandler(PurchaseResult result, PurchaseTypes purchaseType);
  void RestartOffer();
  // When the starter offer ends, held to at most its length from now so that a clock set back cannot keep it open.
  DateTime OfferEnd();

  static inline Ref<StoreManager> instance_;
  Ref<game::Purchaser> purchaser_;
  std::unique_ptr<Preferences> preferences_;
  Action onRestorePurchasesSequenceFinished_;
  DateTime cachedFppStartTime_ = kMinDateTime;
};

}  // namespace game
