// The platform's own score tables, which are separate from the game's back end.
#pragma once

#include <functional>
#include <string>

namespace platform {

// Answers come on a later frame.
class Leaderboards {
 public:
  using Reply = std::function<void(bool success)>;

  virtual ~Leaderboards() = default;

  // Only an interactive sign-in may show the player anything.
  virtual void SignIn(bool interactive, Reply reply) = 0;
  virtual bool IsSignedIn() const = 0;
  // A table keeps each player's best.
  virtual void ReportScore(const std::string& leaderboardId, int score, Reply reply) = 0;
  virtual void Show(const std::string& leaderboardId) = 0;
};

}  // namespace platform
