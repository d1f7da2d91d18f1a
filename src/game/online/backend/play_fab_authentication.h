// Logging in to the back end, and the account's logins.
#pragma once

#include "game/core/async/async_result.h"
#include "game/online/backend/play_fab_response.h"

namespace game {

enum class SignInMethod { None, Facebook, Apple, Google, Email };

// One login at a time: while one is in flight, and while its callbacks run, every login and link throws
// std::logic_error. Tokens come from the provider's own sign-in.
class PlayFabAPI_Authentication {
 public:
  using Login = AsyncResult<PlayFabLoginResult>;
  using ErrorCallback = std::function<void(const backend::Error&)>;
  enum class AddUsernameEmailResponse { Fail, Success, AlreadyRegistered };

  static constexpr char LoginEmailKey[] = "PlayFabLoginEmail";
  static constexpr char LoginPasswordKey[] = "PlayFabLoginPassword";
  static constexpr char PreviousLoginMethodKey[] = "PlayFabPreviousLogin";
  static constexpr char DeviceIdPostfix[] = "01";

  // Empty before the first login.
  static std::string PlayFabUserId();
  static bool UserLoggedIn() { return !PlayFabUserId().empty(); }

  // As the device, unless an identity is given; creates the account. This and the next are retried.
  static Login LoginAnonymous(const std::string& overrideIdentity = {});
  static Login LoginWithEmail(const std::string& email, const std::string& password, bool skipRetryOnError = false);
  // An identity that no account has is linked to the current one.
  static Login LoginWithApple(const std::string& identityToken);
  static Login LoginWithFacebook(const std::string& accessToken);
  static Login LinkApple(const std::string& identityToken, Action onSuccess = {}, ErrorCallback onFailure = {});
  static Login LinkFacebook(const std::string& accessToken, Action onSuccess = {}, ErrorCallback onFailure = {});

  // Registers a new account when the current one already has another address.
  static AsyncResult<AddUsernameEmailResponse> AddEmailPassword(const std::string& email, const std::string& password);
  static AsyncResult<bool> SendPasswordReset(const std::string& email);
  // Forgets the stored e-mail login; the session goes on.
  static void Logout();
};

}  // namespace game
