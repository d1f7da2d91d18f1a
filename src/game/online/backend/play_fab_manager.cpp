// The standing link to the back end: it logs in and loads the title's data while the game starts, and nothing waits.
#include "game/online/backend/play_fab_manager.h"

#include <nlohmann/json.hpp>

#include "engine/base/json_text.h"
#include "engine/base/strings.h"
#include "engine/scene/world.h"
#include "game/online/backend/play_fab_api.h"
#include "game/online/backend/play_fab_request.h"
#include "platform/settings.h"

namespace game {
namespace {

using backend::Server;

// Despite its name it holds settings, not an army.
constexpr char kGeneralSettingsFile[] = "defendingArmy.json";

// Keeps one component alive across scene loads, which logs in anonymously and then fetches the
// title's settings, the player's data and the global settings, in that order. Init drives the
// sequence, and a step that finds nobody logged in ends without stopping the next. The steps fill
// members that stay none until then, and the last step needs the title entity that the first one
// sets. The static calls further down send single requests for player data, statistics and objects
// outside that sequence.
std::optional<GeneralSettings> ReadGeneralSettings(const std::string& text) {
  try {
    const auto json = engine::ParseJson(text);
    if (!json) return std::nullopt;
    // A missing member gives an empty version. A member of another type, such as the number 3, or
    // a text that is an array makes value() throw, and the result is then none.
    return GeneralSettings{json->value("ExpectedAppVersion", "")};
  } catch (const nlohmann::json::exception&) {
    return std::nullopt;
  }
}

// A step that finds nobody logged in ends, and the next one has its turn.
Routine RunStep(Routine step) {
  try {
    // Only NotLoggedIn is caught; any other exception leaves through this routine and ends the
    // start-up sequence.
    co_await step;
  } catch (const backend::NotLoggedIn& error) {
    Log::Error("{}", error.what());
  }
}

// Holds the player id of the moment and has to be built again after a later login, as
// OnAnonymousLogin does.
backend::EntityKey MasterEntity() {
  return {PlayFabAPI::Authentication::PlayFabUserId(), backend::kMasterAccountEntity};
}

// A given entity wins, then the one saved by LoadPlayFabUserData, then the session's. Without a
// given entity this goes through Instance() and so creates the manager if there is none.
backend::EntityKey OrOwn(const std::optional<backend::EntityKey>& entity) {
  return entity ? *entity
                : PlayFabManager::Instance().PlayerTitleEntity().value_or(BackendClient().CurrentSession().entity);
}

}  // namespace

PlayFabManager& PlayFabManager::Instance() {
  // A manager already in the scene is taken before a new one is made, so a call that comes ahead
  // of its OnCreate does not produce a second.
  if (!instance_) instance_ = World::Current().Find<PlayFabManager>();
  if (!instance_) instance_ = CreateObject("PlayFabManager").Add<PlayFabManager>();
  return *instance_;
}

std::string PlayFabManager::ProductionPlayFabTitleId() {
  return platform::Service<platform::Settings>().Get("ProductionPlayFabTitleId");
}

bool PlayFabManager::ProductionMode() { return BackendClient().titleId == ProductionPlayFabTitleId(); }

void PlayFabManager::OnCreate() {
  // Instance() may have set instance_ to this very object already, so only a different one marks
  // this as the duplicate.
  if (instance_ && instance_ != this) return Owner().Destroy();
  instance_ = this;
  Owner().KeepAcrossLoads();
  StartRoutine(Init());
}

Routine PlayFabManager::Init() {
  Log::Info("Production build, logging into PlayFab Production");
  // Has to come before the loads: LoadTitleGeneralSettings builds the title's entity from this id.
  BackendClient().titleId = ProductionPlayFabTitleId();
  Log::Info("<color=orange><b>PlayFab Title Id: {}{}</b></color>", BackendClient().titleId,
            ProductionMode() ? " (PRODUCTION)" : "");
  const auto login = AnonymousLogin();
  // The outcome is not looked at: after a failed login the steps still run, and RunStep logs those
  // that need a login.
  co_await login;
  for (const auto load : {&PlayFabManager::LoadTitleGeneralSettings, &PlayFabManager::LoadPlayFabUserData,
                          &PlayFabManager::LoadPlayFabGlobalSettings}) {
    const Routine step = RunStep((this->*load)());
    co_await step;
  }
}

// Callers that overlap share login_, so only one request is sent. After it completes, the next
// call starts a new login.
AsyncResult<bool> PlayFabManager::AnonymousLogin() {
  if (login_ && !login_->IsCompleted()) return *login_;
  Log::Info("Anonymously logging into PlayFab");
  // Comes before login_ is replaced: if it throws, login_ is not left holding a result that
  // nothing will complete.
  const auto attempt = PlayFabAPI::Authentication::LoginAnonymous();
  // The new result must exist before the callback is attached, because OnAnonymousLogin completes
  // it and could run at once.
  login_.emplace();
  attempt.OnComplete(Bind(*this, &PlayFabManager::OnAnonymousLogin));
  return *login_;
}

void PlayFabManager::OnAnonymousLogin(const PlayFabLoginResult& login) {
  loginError_ = login.Error;
  if (login.WasSuccessful()) {
    Log::Info("PlayFab anonymous login successful, user id: {}, new user: {}",
              PlayFabAPI::Authentication::PlayFabUserId(), FlagText(login.NewUser));
    // A login that comes only after the start-up has given up must still name the player to analytics.
    if (playerMasterEntity_) playerMasterEntity_ = MasterEntity();
  } else {
    Log::Error("PlayFab login failed: {}", login.ErrorReport());
  }
  // Completed last, so whoever waits on the login finds loginError_ and the master entity up to
  // date.
  login_->Complete(login.WasSuccessful());
}

void PlayFabManager::Logout() { PlayFabAPI::Authentication::Logout(); }

Routine PlayFabManager::LoadTitleGeneralSettings() {
  // Both entities are set before the first request, so they stand even if that request finds
  // nobody logged in. LoadPlayFabGlobalSettings relies on the title's.
  titleDataEntity_ = {BackendClient().titleId, backend::kTitleEntity};
  playerMasterEntity_ = MasterEntity();
  const auto files = PlayFabAPI::Entity::GetEntityFilesMetadata(*titleDataEntity_);
  co_await files;
  const auto file = files.Result().Metadata.find(kGeneralSettingsFile);
  if (file == files.Result().Metadata.end()) co_return;

  const auto text = PlayFabAPI::Entity::DownloadEntityTextFile(file->second.downloadUrl);
  co_await text;
  // Only a text that can be read replaces the settings; otherwise the earlier value stays, which
  // is none during start-up.
  if (auto settings = ReadGeneralSettings(text.Result().value_or(""))) generalSettings_ = std::move(settings);
}

Routine PlayFabManager::LoadPlayFabUserData() {
  playerMasterEntity_ = MasterEntity();
  playerTitleEntity_ = BackendClient().CurrentSession().entity;
  // All four requests go out before the first wait, so the step lasts as long as the slowest:
  // answers after 1, 3, 2 and 2 seconds take 3 seconds, not 8.
  const auto inventory = PlayFabAPI::Inventory::GetInventory();
  const auto objects = PlayFabAPI::Entity::GetEntityObjects(*playerTitleEntity_);
  const auto files = PlayFabAPI::Entity::GetEntityFilesMetadata(*playerTitleEntity_);
  const auto account = PlayFabAPI::User::GetAccountInfo();
  co_await inventory;
  co_await objects;
  co_await files;
  co_await account;
  Log::Info("Got the goods");
}

Routine PlayFabManager::LoadPlayFabGlobalSettings() {
  // value() throws std::bad_optional_access if LoadTitleGeneralSettings has not run, and RunStep
  // does not catch that.
  const auto objects = PlayFabAPI::Entity::GetEntityObjects(titleDataEntity_.value());
  const auto catalog = PlayFabAPI::Inventory::GetCatalog();
  const auto time = UpdateServerUTCTime();
  co_await objects;
  co_await catalog;
  co_await time;

  // Title data and catalogue are judged separately: one can fail and keep its earlier value while
  // the other is replaced.
  if (objects.Result().WasSuccessful()) {
    titleData_ = objects.Result().ToJSONObject();
  } else {
    Log::Error("Failed to load PlayFab title data: {}", objects.Result().ErrorReport());
  }
  if (catalog.Result().WasSuccessful()) {
    catalog_ = catalog.Result().CatalogItems;
    // Cleared so that items gone from the new catalogue do not linger. If two items share an id,
    // the later one is kept in the lookup.
    catalogItemLookup_.clear();
    for (const backend::CatalogItem& item : *catalog_) catalogItemLookup_[item.itemId] = item;
  } else {
    Log::Error("Failed to load PlayFab catalog");
  }
}

AsyncResult<bool> PlayFabManager::UpdateServerUTCTime() {
  const AsyncResult<bool> result;
  PlayFabAPI::Utilities::GetServerUTCTime().OnComplete([self = Ref(this), result](const auto& response) {
    if (response.WasSuccessful()) {
      // Both values come from the same answer, and a failure changes neither, so they always form
      // a pair. The result completes either way, which keeps LoadPlayFabGlobalSettings from
      // waiting forever after an error.
      self->serverUTCStartTime_ = response.ServerUTCTime;
      self->startTimeSeconds_ = Time::UnscaledNow();
    } else {
      Log::Error("Failed to update server UTC time");
    }
    result.Complete(true);
  });
  return result;
}

AsyncResult<PlayFabGetPlayerDataResponse> PlayFabManager::GetPlayerData(const std::vector<std::string>& keys,
                                                                        const std::string& playerId) {
  return SendRequest<PlayFabGetPlayerDataResponse>(&Server::GetPlayerData, keys, playerId);
}

void PlayFabManager::SetPlayerData(const std::string& key, const std::string& value,
                                   std::function<void(const backend::DataUpdate&)> callback,
                                   backend::Permission permission) {
  // The callback may be empty and runs only on success; an error goes to OnError instead.
  const auto onAnswer = [callback = std::move(callback)](const backend::Outcome<backend::DataUpdate>& update) {
    if (update.error) return OnError(*update.error);
    if (callback) callback(update.value);
  };
  BackendClient().Call(&Server::UpdatePlayerData, onAnswer, key, value, permission);
}

AsyncResult<PlayFabResponse> PlayFabManager::SetStatistic(const std::string& name, int value) {
  return SendRequest<PlayFabResponse>(&Server::UpdateStatistic, name, value);
}

AsyncResult<PlayFabGetEntityObjectResponse> PlayFabManager::GetObject(const std::optional<backend::EntityKey>& entity) {
  return PlayFabAPI::Entity::GetEntityObjects(OrOwn(entity));
}

void PlayFabManager::SetObject(const std::string& name, const nlohmann::json& value, Action callback,
                               const std::optional<backend::EntityKey>& entity) {
  const auto onAnswer = [callback = std::move(callback)](const backend::Outcome<int>& version) {
    if (version.error) return OnError(*version.error);
    if (callback) callback();
    Log::Info("{}", version.value);
  };
  // The value is turned into text here, so later changes to it do not reach the request. dump()
  // throws on a string that is not valid UTF-8, and then nothing is sent.
  BackendClient().Call(&Server::SetObject, onAnswer, OrOwn(entity), name, value.dump());
}

void PlayFabManager::OnError(const backend::Error& error) { Log::Error("{}", error.message); }

}  // namespace game
