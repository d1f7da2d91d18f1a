// The back end's answers. A failure comes back inside one; a payload means something only when it was successful.
#pragma once

#include <array>
#include <memory>
#include <nlohmann/json_fwd.hpp>
#include <string_view>

#include "platform/backend/records.h"

namespace game {

namespace backend = platform::backend;

// Null is none.
using JsonValue = std::shared_ptr<const nlohmann::json>;

struct PlayFabResponse {
  std::optional<backend::Error> Error;

  bool WasSuccessful() const { return !Error; }
  // Empty on success.
  std::string ErrorReport() const { return Error ? Error->Report() : std::string(); }
};

struct PlayFabLoginResult : PlayFabResponse {
  bool Successful = false;
  // This login created the account.
  bool NewUser = false;
};

struct PlayFabGetEntityObjectResponse : PlayFabResponse {
  backend::EntityObjects Objects;

  // One object with a member for each; data that is no JSON object is logged and becomes null.
  JsonValue ToJSONObject() const;
};

struct PlayFabGetEntityFileResponse : PlayFabResponse {
  backend::EntityFiles Metadata;
};

struct PlayFabInventoryResponse : PlayFabResponse {
  backend::Inventory InventoryResult;
};

struct PlayFabCatalogResponse : PlayFabResponse {
  std::vector<backend::CatalogItem> CatalogItems;
};

struct PlayFabPurchaseResponse : PlayFabResponse {
  std::vector<backend::ItemInstance> PurchasedItems;
};

struct PlayFabLeaderboardResponse : PlayFabResponse {
  std::vector<backend::LeaderboardEntry> LeaderboardEntries;
};

struct PlayFabAccountInfoResponse : PlayFabResponse {
  backend::AccountInfo AccountInfo;
};

struct PlayFabDisplayNameResponse : PlayFabResponse {
  std::string Result;
};

struct PlayFabListFriendsResponse : PlayFabResponse {
  std::vector<backend::PlayerProfile> Result;
};

struct PlayFabServerUTCTimeResponse : PlayFabResponse {
  engine::DateTime ServerUTCTime;
};

struct PlayFabGetPlayerDataResponse : PlayFabResponse {
  backend::PlayerData Objects;
};

struct PlayFabUtilities {
  // T's default when the item's custom data has no such value. For bool, int, float and std::string.
  template <class T>
  static T GetItemCustomDataValue(const backend::CatalogItem& item, const std::string& key);
};

struct PlayFabStatisticNames {
  static constexpr char Rank[] = "rank";
  // Every one above: the shipped rivals may hold no other.
  static constexpr std::array<std::string_view, 1> kAll{Rank};
};

struct PlayFabTitleDataObjectNames {
  static constexpr char GlobalLeaderboardSettings[] = "globalLeaderboardSettings";
};

}  // namespace game
