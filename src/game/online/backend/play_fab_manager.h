// The standing link to the back end: it logs in and loads the title's data while the game starts, and nothing waits.
#pragma once

#include "game/core/async/async_result.h"
#include "game/online/backend/play_fab_response.h"

namespace game {

struct GeneralSettings {
  std::string ExpectedAppVersion;
};

// One for the whole run; a second destroys itself.
class PlayFabManager : public Component {
 public:
  // Creates it when the scene has none.
  static PlayFabManager& Instance();

  static std::string ProductionPlayFabTitleId();
  static std::string TestPlayFabTitleId() { return ProductionPlayFabTitleId(); }
  static std::string DevPlayFabTitleId() { return ProductionPlayFabTitleId(); }
  static bool ProductionMode();

  // Each is none until the start-up has got that far. The master entity has no id after a failed login.
  const std::optional<backend::EntityKey>& TitleDataEntity() const { return titleDataEntity_; }
  const std::optional<backend::EntityKey>& PlayerMasterEntity() const { return playerMasterEntity_; }
  const std::optional<backend::EntityKey>& PlayerTitleEntity() const { return playerTitleEntity_; }
  const std::optional<game::GeneralSettings>& GeneralSettings() const { return generalSettings_; }
  const JsonValue& TitleData() const { return titleData_; }
  const std::optional<std::vector<backend::CatalogItem>>& Catalog() const { return catalog_; }

  // While a login is under way, this gives that login's result.
  AsyncResult<bool> AnonymousLogin();
  // Why the last login failed; none after a success.
  const std::optional<backend::Error>& LoginError() const { return loginError_; }
  void Logout();
  // Always true.
  AsyncResult<bool> UpdateServerUTCTime();

  // These throw backend::NotLoggedIn without a login. An empty player id, or no entity, means the player's own.
  static AsyncResult<PlayFabGetPlayerDataResponse> GetPlayerData(const std::vector<std::string>& keys,
                                                                 const std::string& playerId = {});
  // A failure is only logged.
  static void SetPlayerData(const std::string& key, const std::string& value,
                            std::function<void(const backend::DataUpdate&)> callback, backend::Permission permission);
  static AsyncResult<PlayFabResponse> SetStatistic(const std::string& name, int value);
  static AsyncResult<PlayFabGetEntityObjectResponse> GetObject(const std::optional<backend::EntityKey>& entity = {});
  static void SetObject(const std::string& name, const nlohmann::json& value, Action callback,
                        const std::optional<backend::EntityKey>& entity = {});
  static void OnError(const backend::Error& error);

  void OnCreate() override;

 private:
  Routine Init();
  void OnAnonymousLogin(const PlayFabLoginResult& login);
  Routine LoadTitleGeneralSettings();
  Routine LoadPlayFabUserData();
  Routine LoadPlayFabGlobalSettings();

  static inline Ref<PlayFabManager> instance_;
  std::optional<AsyncResult<bool>> login_;
  std::optional<backend::Error> loginError_;
  std::optional<backend::EntityKey> titleDataEntity_, playerMasterEntity_, playerTitleEntity_;
  std::optional<game::GeneralSettings> generalSettings_;
  JsonValue titleData_;
  std::optional<std::vector<backend::CatalogItem>> catalog_;
  std::map<std::string, backend::CatalogItem> catalogItemLookup_;
  // The service's time, and the application's real time when that answer came.
  DateTime serverUTCStartTime_;
  double startTimeSeconds_ = 0;
};

}  // namespace game
