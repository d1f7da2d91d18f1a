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
  // The log tells why this one's army was refused once a list, however often it is challenged.
  bool refusalLogged = false;

  // The name as lists and titles show it: one short line, the id when there is no name.
  std::string ShownName() const;

  // Never completed.
  AsyncResult<bool> RefreshPlayer() const { return {}; }
};

class PvpManager : public Component {
 public:
  // Shared with the requests under way, since a refresh may replace the list meanwhile.
  using Challenger = std::shared_ptr<PvpPlayerData>;
  // Unusable comes only from reading a challenger's army: there is one, but it cannot be fought. Full when the file
  // has no room left to grow.
  enum class RefreshOutcome { Succeeded, Busy, Unavailable, Unusable, Full };

  static constexpr char kDefendingArmyKey[] = "defendingArmy";
  // Reads a shipped rival's public value, which the back end stores as it is, so that a mistake in it stops the load.
  static void ReadBuiltInRivalData(std::string_view key, const Data& value);

  // Raised with whether the army and its rating were both stored.
  Event<bool> onUploadFinished;
  // No army can be fought: Succeeded when the challenger has none, Unusable when theirs cannot be fought, or why the
  // file could not be read.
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
  // The player whose army was last set up for a battle; none before the first.
  const PvpPlayerData* Rival() const { return rival_.get(); }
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
  Challenger rival_;
  RefreshOutcome lastRefresh_ = RefreshOutcome::Succeeded;
  // How the last read of a challenger's army went.
  RefreshOutcome lastArmyRead_ = RefreshOutcome::Succeeded;
  RoutineHandle refresh_, challenge_, upload_;
  bool initialised_ = false, armyUploaded_ = false;
};

}  // namespace game
