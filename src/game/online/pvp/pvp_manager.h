// Battles against the armies that other players have published.
#pragma once

#include "game/core/async/async_result.h"
#include "game/online/backend/play_fab_response.h"
#include "game/online/pvp/pvp_army_packet.h"

namespace game {

struct PvpPlayerData {
  std::string DisplayName;
  // Only the debug challenger has one.
  std::string TitleId;
  std::string PlayFabId;
  // The position on the leaderboard.
  int Rank = 0;
  std::optional<PvpArmyPacket> ArmyPacket;
  // Ships with the game.
  bool builtIn = false;

  // Never completed.
  AsyncResult<bool> RefreshPlayer() const { return {}; }
};

class PvpManager : public Component {
 public:
  // Shared with the requests under way, since a refresh may replace the list meanwhile.
  using Challenger = std::shared_ptr<PvpPlayerData>;
  enum class RefreshOutcome { Succeeded, Busy, Unavailable, Full };

  static constexpr char kDefendingArmyKey[] = "defendingArmy";

  // Raised with whether the army and its rating were both stored.
  Event<bool> onUploadFinished;
  // No army can be fought: the challenger has none, or why the file could not be read.
  Event<RefreshOutcome> onChallengeFailed;

  void Initialise() { StartRoutine(InitialiseRoutine()); }
  Routine InitialiseRoutine();
  bool Initialised() const { return initialised_; }

  // Best first, the player included. A failed refresh leaves them as they were.
  const std::vector<Challenger>& CurrentChallengers() const { return currentChallengers_; }
  RefreshOutcome LastRefresh() const { return lastRefresh_; }
  void RefreshChallengers();
  // Fetches the army and sets the battle up. Ignored while another challenge is loading.
  void ChallengePlayer(int index);
  // True when the player holds an army afterwards, even one fetched earlier.
  AsyncResult<bool> RefreshPlayerArmy(const Challenger& player);

  // Publishes the current formation and its rating.
  void UploadArmy();
  static float GetArmyRating(const Formation& units);

  void AddDebugPlayer();
  // A refresh and a challenge fetch all that is needed, so these do nothing.
  void GetPlayerInfo() const {}
  void GetPlayerArmy() const {}

 private:
  Routine RefreshRoutine();
  Routine ChallengeRoutine(Challenger player);
  Routine UploadRoutine();
  void OnArmyUploaded(const backend::DataUpdate& result);

  std::vector<Challenger> currentChallengers_;
  RefreshOutcome lastRefresh_ = RefreshOutcome::Succeeded;
  // How the last read of a challenger's army went.
  RefreshOutcome lastArmyRead_ = RefreshOutcome::Succeeded;
  RoutineHandle refresh_, challenge_, upload_;
  bool initialised_ = false, armyUploaded_ = false;
};

}  // namespace game
