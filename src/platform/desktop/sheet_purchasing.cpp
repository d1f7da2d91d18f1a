// Purchases confirmed on a sheet.
#include "platform/desktop/sheet_purchasing.h"

#include <fmt/ranges.h>

#include "engine/base/assets.h"
#include "engine/base/numbers.h"
#include "engine/base/sequences.h"
#include "engine/base/strings.h"
#include "engine/scene/world.h"
#include "platform/preferences.h"
#include "platform/services.h"
#include "platform/sheets.h"

namespace platform {
namespace {

constexpr std::string_view kCountPreference = "Purchasing_Transactions";

std::vector<std::string> ReadList(std::string_view preference) {
  auto entries = engine::Split(Service<Preferences>().GetString(preference), ',');
  std::erase(entries, "");
  return entries;
}

void WriteList(std::string_view preference, const std::vector<std::string>& entries) {
  Service<Preferences>().SetString(preference, fmt::to_string(fmt::join(entries, ",")));
}

void AddToList(std::string_view preference, std::string entry) {
  auto entries = ReadList(preference);
  entries.push_back(std::move(entry));
  WriteList(preference, entries);
}

}  // namespace

SheetPurchasing::SheetPurchasing() : prices_(ShippedPrices()) {}

const SheetPurchasing::PriceList& SheetPurchasing::ShippedPrices() {
  constexpr std::string_view kPath = "store/prices.json";
  return engine::Assets::Keep<PriceList>(kPath, [kPath] { return engine::Assets::ReadInto(kPath, ReadPriceList); });
}

SheetPurchasing::PriceList SheetPurchasing::ReadPriceList(const engine::Data& data) {
  PriceList prices{data.Get<std::string>("currency"), data.Get<std::string>("symbol"), data["cents"]};
  for (const auto& [id, cents] : prices.cents.Members()) cents.As<int>();
  return prices;
}

void SheetPurchasing::Initialise(std::vector<ProductDefinition> products) {
  std::vector<std::string_view> ids;
  for (const ProductDefinition& product : products) ids.push_back(product.id);
  listings_.clear();
  // A product without a price is not for sale, but a price for no product is a mistake in the list.
  for (const auto& [id, cents] : prices_.cents.Members()) {
    const double price = cents.As<int>() / 100.0;
    const std::string text = fmt::format("{}{:.2f}", prices_.symbol, price);
    listings_.push_back({{id, true, text, price, prices_.currency}, products[cents.Lookup(id, ids)].type});
  }
  engine::World::Current().Post(engine::Bind(*this, &SheetPurchasing::FinishInitialising));
}

void SheetPurchasing::FinishInitialising() {
  initialised.Raise();
  for (const auto& entry : ReadList(kUnconfirmedPreference)) {
    const auto parts = engine::Split(entry, ':');
    purchased.Raise({parts.front(), FindProduct(parts.back()).value_or(Product{.id = parts.back()})});
  }
}

const SheetPurchasing::Listing* SheetPurchasing::FindListing(std::string_view id) const {
  const auto found = std::ranges::find_if(listings_, [id](const Listing& listing) { return listing.product.id == id; });
  return found == listings_.end() ? nullptr : &*found;
}

std::optional<Product> SheetPurchasing::FindProduct(std::string_view id) const {
  const Listing* listing = FindListing(id);
  return listing ? std::optional(listing->product) : std::nullopt;
}

void SheetPurchasing::InitiatePurchase(std::string_view productId) {
  const Listing* listing = FindListing(productId);
  if (!listing) throw std::invalid_argument(fmt::format("{} is not for sale", productId));
  const bool owned = engine::ArrayContains(ReadList(kOwnedPreference), std::string(productId));
  SheetRequest request{.name = sheet::kPurchase,
                       .fields = {{"product", listing->product.id}, {"price", listing->product.priceText}},
                       .onAnswer = engine::Bind(*this, &SheetPurchasing::Conclude, *listing, owned)};
  if (owned) request.fields["owned"] = "true";
  Service<Sheets>().Show(std::move(request));
}

void SheetPurchasing::Conclude(const Listing& listing, bool owned, std::string_view answer) {
  if (owned) return purchaseFailed.Raise(listing.product, "DuplicateTransaction");
  if (answer != "Buy") return purchaseFailed.Raise(listing.product, "UserCancelled");

  Preferences& preferences = Service<Preferences>();
  // While the disk refuses, the record would be lost at the close, and the goods with it: so nothing is paid.
  if (preferences.WriteFailed()) return purchaseFailed.Raise(listing.product, std::string(kCannotSave));
  const int count = engine::SaturatingAdd(preferences.GetInt(kCountPreference), 1);
  const Transaction transaction{fmt::format("local-{}", count), listing.product};
  preferences.SetInt(kCountPreference, count);
  AddToList(kUnconfirmedPreference, transaction.id + ':' + listing.product.id);
  if (listing.type != ProductType::Consumable) AddToList(kOwnedPreference, listing.product.id);
  // The goods follow the record, so that a crash between the two delivers them at the next start.
  preferences.RequestWriteThen(engine::Bind(*this, &SheetPurchasing::Deliver, transaction));
}

// A record that the disk refused is no payment: it is taken back, as if the purchase had been refused at once.
void SheetPurchasing::Deliver(const Transaction& transaction, bool recorded) {
  if (recorded) return purchased.Raise(transaction);
  auto owned = ReadList(kOwnedPreference);
  if (const auto found = std::ranges::find(owned, transaction.product->id); found != owned.end()) owned.erase(found);
  WriteList(kOwnedPreference, owned);
  Forget(transaction.id);
  Service<Preferences>().RequestWrite();
  purchaseFailed.Raise(transaction.product, std::string(kCannotSave));
}

void SheetPurchasing::Confirm(std::string_view transactionId) {
  Forget(transactionId);
  // The write gathers the goods that the game granted before confirming, so the record never goes without them.
  Service<Preferences>().RequestWrite();
}

void SheetPurchasing::Forget(std::string_view transactionId) {
  auto entries = ReadList(kUnconfirmedPreference);
  std::erase_if(entries, [&](const std::string& entry) { return engine::Split(entry, ':').front() == transactionId; });
  WriteList(kUnconfirmedPreference, entries);
}

}  // namespace platform
