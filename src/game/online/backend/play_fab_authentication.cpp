// Logging in to the back end, and the account's logins.
#include "game/online/backend/play_fab_authentication.h"

#include "engine/base/strings.h"
#include "game/core/master_manager.h"
#include "game/core/save/extended_player_prefs.h"
#include "game/core/save/save_manager.h"
#include "game/online/backend/play_fab_api.h"
#include "game/online/backend/play_fab_request.h"
#include "platform/credential_store.h"
#include "platform/device.h"
#include "platform/preferences.h"
#include "platform/random_id.h"
#include "platform/settings.h"

namespace game {
namespace {

using backend::Done;
using backend::ErrorCode;
using backend::Outcome;
using backend::Provider;
using backend::Server;
using backend::Session;
using platform::Service;
using Authentication = PlayFabAPI_Authentication;
using Login = Authentication::Login;

// Twenty hexadecimal digits.
constexpr int kUsernameBytes = 10;

// Sends logins, provider links and e-mail account calls to the back end, handing the caller an
// AsyncResult that completes when the answer comes. All logins share one slot that holds the
// pending result: BeginLogin fills it and sends, OnLoginAnswer sorts the answer, and EndLogin
// completes the result and empties the slot. Links only check that the slot is free and keep a
// result of their own. A successful e-mail login or registration stores its credentials under the
// keys that Logout deletes.
struct Slot {
  std::optional<Login> loginCallback;
};

void RequireFreeSlot() {
  if (RunState<Slot>().loginCallback) throw std::logic_error("A login call is already in progress");
}

// Frees the slot if the work throws.
void WhileHoldingSlot(const Action& work) {
  try {
    work();
  } catch (...) {
    // Without this reset, a send or callback that throws would leave the slot full, and
    // RequireFreeSlot would refuse each later login.
    RunState<Slot>().loginCallback.reset();
    throw;
  }
}

Login BeginLogin(const Action& send) {
  RequireFreeSlot();
  // The slot is filled before the send, so an answer that arrives during the send finds a result
  // to complete. That answer also empties the slot, which is why the returned copy is taken first;
  // both copies share one state.
  const Login login = RunState<Slot>().loginCallback.emplace();
  WhileHoldingSlot(send);
  return login;
}

// Needs a filled slot: value() throws std::bad_optional_access on an empty one. The slot is
// emptied only after Complete returns, so a callback that starts another login is refused.
void EndLogin(const PlayFabLoginResult& result) {
  WhileHoldingSlot([&] { RunState<Slot>().loginCallback.value().Complete(result); });
  RunState<Slot>().loginCallback.reset();
}

void OnLoginFailure(const backend::Error& error) {
  Log::Info("Login failed {} : {} : {}", error.CodeName(), error.message, error.DetailsText());
  EndLogin({{error}});
}

void OnLoginSuccess(const Session& session) {
  Log::Info("Login success pre callback AsyncResult<PlayFabLoginResult>");
  // The empty first braces are the PlayFabResponse part with no error, which is what makes
  // WasSuccessful() true.
  EndLogin({{}, true, session.newlyCreated});
  Log::Info("Login success post callback");
}

void OnLoginAnswer(const Outcome<Session>& outcome) {
  outcome.error ? OnLoginFailure(*outcome.error) : OnLoginSuccess(outcome.value);
}

// The address goes to the preferences and the password to the credential store. The write is
// requested last, so it covers the address and whatever preference the caller set just before.
void RememberEmailLogin(const std::string& email, const std::string& password) {
  Service<platform::Preferences>().SetString(Authentication::LoginEmailKey, email);
  Service<platform::CredentialStore>().Store(Authentication::LoginPasswordKey, password);
  Service<platform::Preferences>().RequestWrite();
}

// Makes up to three calls under one filled slot: a login, then, if that fails while somebody is
// logged in, a link of the token to the current account, then a second login. The caller sees one
// result for the whole chain.
Login LoginWithProvider(Provider provider, const std::string& token, const std::string& titleId) {
  const auto onLinked = [=](const Outcome<Done>& link) {
    // When the link fails too, the caller gets the link's error and not the one from the first
    // try.
    if (link.error) return OnLoginFailure(*link.error);
    // A link answers with Done, which carries no session, so the login is sent again to get the
    // Session that OnLoginSuccess reads.
    BackendClient().CallAnonymously(&Server::LoginWithProvider, OnLoginAnswer, provider, token, titleId, true);
  };
  const auto onFirstTry = [=](const Outcome<Session>& login) {
    // With nobody logged in there is no account to link to.
    if (!login.error || !Authentication::UserLoggedIn()) return OnLoginAnswer(login);
    BackendClient().Call(&Server::LinkProvider, onLinked, provider, token);
  };
  // Capturing by reference is enough here because BeginLogin runs this lambda before it returns.
  // The answer handlers above copy what they need, since they can run later.
  return BeginLogin([&] {
    BackendClient().CallAnonymously(&Server::LoginWithProvider, onFirstTry, provider, token, titleId, false);
  });
}

// Does not fill the slot, so it holds up no other call. The matching callback runs before the
// result completes, and either callback may be empty.
Login Link(Provider provider, const std::string& token, Action onSuccess, Authentication::ErrorCallback onFailure) {
  RequireFreeSlot();
  const Login result;
  const auto onAnswer = [=](const Outcome<Done>& link) {
    if (link.error && onFailure) onFailure(*link.error);
    if (!link.error && onSuccess) onSuccess();
    result.Complete({{link.error}, !link.error});
  };
  BackendClient().Call(&Server::LinkProvider, onAnswer, provider, token);
  return result;
}

}  // namespace

std::string Authentication::PlayFabUserId() { return BackendClient().CurrentSession().playerId; }

Login Authentication::LoginAnonymous(const std::string& overrideIdentity) {
  // Trimming serves only the test for blankness: an identity of spaces counts as none, while any
  // other is sent with its spaces intact. A device id of "abc" gives "Standalone-abc01".
  const std::string id = Trim(overrideIdentity).empty()
                             ? "Standalone-" + Service<platform::Device>().uniqueId + DeviceIdPostfix
                             : overrideIdentity;
  // The call is handed over as a function, so each attempt goes through BeginLogin again and gets
  // a fresh result in the slot.
  return PlayFabAPI::ErrorCheckCall<PlayFabLoginResult>([id] {
    return BeginLogin([&] { BackendClient().CallAnonymously(&Server::LoginWithCustomId, OnLoginAnswer, id); });
  });
}

Login Authentication::LoginWithEmail(const std::string& email, const std::string& password, bool skipRetryOnError) {
  const auto onAnswer = [=](const Outcome<Session>& login) {
    // Stored before OnLoginAnswer completes the result, so the login's callbacks already find the
    // credentials. A failed login leaves earlier ones as they were.
    if (!login.error) RememberEmailLogin(email, password);
    OnLoginAnswer(login);
  };
  const auto attempt = [=] {
    return BeginLogin([&] { BackendClient().CallAnonymously(&Server::LoginWithEmail, onAnswer, email, password); });
  };
  return PlayFabAPI::ErrorCheckCall<PlayFabLoginResult>(
      attempt, {ErrorCode::AccountNotFound, ErrorCode::AccountBanned, ErrorCode::AccountDeleted}, skipRetryOnError);
}

Login Authentication::LoginWithApple(const std::string& identityToken) {
  // BeginLogin checks this again; checking here as well refuses the call before the setting is
  // read and the login is logged.
  RequireFreeSlot();
  const std::string titleId = Service<platform::Settings>().Get("AppleLoginTitleId");
  Log::Info("Playfab login with apple, title: {}", titleId);
  return LoginWithProvider(Provider::Apple, identityToken, titleId);
}

Login Authentication::LoginWithFacebook(const std::string& accessToken) {
  return LoginWithProvider(Provider::Facebook, accessToken, BackendClient().titleId);
}

Login Authentication::LinkApple(const std::string& identityToken, Action onSuccess, ErrorCallback onFailure) {
  return Link(Provider::Apple, identityToken, std::move(onSuccess), std::move(onFailure));
}

Login Authentication::LinkFacebook(const std::string& accessToken, Action onSuccess, ErrorCallback onFailure) {
  return Link(Provider::Facebook, accessToken, std::move(onSuccess), std::move(onFailure));
}

// Looks up the account's current address first, because that decides the route: none adds the
// login to this account, the same one is AlreadyRegistered, and a different one registers a new
// account. Both sending routes end in onAnswer.
AsyncResult<Authentication::AddUsernameEmailResponse> Authentication::AddEmailPassword(const std::string& email,
                                                                                       const std::string& password) {
  using enum AddUsernameEmailResponse;
  const AsyncResult<AddUsernameEmailResponse> result;
  const auto onAnswer = [=](const Outcome<Done>& outcome) {
    if (const auto& error = outcome.error) {
      Log::Error("{}: {}", error->CodeName(), error->message);
      // These two codes mean that the login exists already and give AlreadyRegistered; other
      // errors give Fail.
      const bool taken =
          error->code == ErrorCode::AccountAlreadyLinked || error->code == ErrorCode::EmailAddressNotAvailable;
      return result.Complete(taken ? AlreadyRegistered : Fail);
    }
    // Stored as the enumerator's number, 4 for Email, so reordering SignInMethod would change the
    // meaning of values already saved. It is set before RememberEmailLogin, whose write request
    // then covers it.
    Service<platform::Preferences>().SetInt(PreviousLoginMethodKey, static_cast<int>(SignInMethod::Email));
    RememberEmailLogin(email, password);
    result.Complete(Success);
  };
  PlayFabAPI::User::GetAccountInfo().OnComplete([=](const PlayFabAccountInfoResponse& response) {
    const std::string& current = response.AccountInfo.email;
    if (!response.WasSuccessful()) {
      result.Complete(Fail);
    } else if (current.empty()) {
      BackendClient().Call(&Server::AddUsernamePassword, onAnswer, platform::RandomId(kUsernameBytes), email, password);
    } else if (current == email) {
      // The comparison is exact, so an address that differs only in letter case takes the last
      // route.
      result.Complete(AlreadyRegistered);
    } else {
      Log::Info("Anonymous account already registered with email {}, registering new PlayFab account", current);
      BackendClient().CallAnonymously(&Server::RegisterUser, onAnswer, email, password);
    }
  });
  return result;
}

// True means that the back end took the request. An error is logged and gives false, without its
// reason.
AsyncResult<bool> Authentication::SendPasswordReset(const std::string& email) {
  const AsyncResult<bool> result;
  const auto onAnswer = [result](const Outcome<Done>& outcome) {
    if (outcome.error) Log::Error("Error sending PlayFab account recovery email: {}", outcome.error->message);
    result.Complete(!outcome.error);
  };
  BackendClient().CallAnonymously(&Server::SendAccountRecoveryEmail, onAnswer, email);
  return result;
}

// PreviousLoginMethodKey stays, so the last sign-in method is still known afterwards. Both keys
// are deleted before the save, which then no longer holds the address.
void Authentication::Logout() {
  ExtendedPlayerPrefs::DeleteKey(LoginEmailKey);
  Service<platform::CredentialStore>().Delete(LoginPasswordKey);
  // Out of play there is no frame's save to join.
  if (MasterManager::Instance()) {
    MasterManager::SaveManager().RequestSave();
  } else {
    ExtendedPlayerPrefs::Save();
  }
}

}  // namespace game
