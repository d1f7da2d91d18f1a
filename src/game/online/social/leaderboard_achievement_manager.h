// The campaign's score on the platform's leaderboard.
#pragma once

#include <string>

#include "game/prelude.h"

namespace game {

class LeaderboardAchievementManager : public Component {
 public:
  // Switches the component off and hides the menu's button.
  static constexpr bool disableLeaderboards = false;

  std::string AndroidLeaderboardID;

  void SignIn();
  void ShowLeaderboards();
  void ReportLeaderboardScore(int score);

  void OnCreate() override;

 private:
  static void SignInCallback(bool success);
};

}  // namespace game
