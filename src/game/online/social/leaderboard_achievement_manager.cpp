// The campaign's score on the platform's leaderboard.
#include "game/online/social/leaderboard_achievement_manager.h"

#include "platform/leaderboards.h"
#include "platform/services.h"

namespace game {
namespace {

// Signs the player in to the platform's leaderboards, shows the board and sends scores to it.
// OnCreate and SignIn share one callback, which only logs the outcome. Showing and reporting both
// need a signed-in player: without one, ShowLeaderboards starts a sign-in, while
// ReportLeaderboardScore logs the fact and drops the score, which is not kept for later.
platform::Leaderboards& Boards() { return platform::Service<platform::Leaderboards>(); }

}  // namespace

void LeaderboardAchievementManager::OnCreate() {
  if (!disableLeaderboards) Boards().SignIn(false, SignInCallback);
}

void LeaderboardAchievementManager::SignIn() {
  if (!Boards().IsSignedIn()) Boards().SignIn(true, SignInCallback);
}

void LeaderboardAchievementManager::SignInCallback(bool success) {
  Log::Info("[LeaderboardManager] PlayServices {}", success ? "signed in" : "failed to sign in");
}

void LeaderboardAchievementManager::ShowLeaderboards() {
  if (disableLeaderboards) return;
  if (Boards().IsSignedIn()) return Boards().Show(AndroidLeaderboardID);
  Log::Info("[LeaderboardManager] Can't show leaderboards, local user not authenticated");
  // The sign-in callback does not open the board, so the player has to ask for it again after
  // signing in.
  SignIn();
}

void LeaderboardAchievementManager::ReportLeaderboardScore(int score) {
  if (disableLeaderboards) return;
  if (!Boards().IsSignedIn()) return Log::Info("[LeaderboardManager] Can't send score, local user not authenticated");
  if (AndroidLeaderboardID.empty()) return Log::Info("[LeaderboardManager] Android Leaderboard ID is Null or Empty");
  Boards().ReportScore(AndroidLeaderboardID, score, [](bool success) {
    Log::Info("[LeaderboardManager] {}", success ? "Successfully sent score" : "Failed to sent score");
  });
}

}  // namespace game
