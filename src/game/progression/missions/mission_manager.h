// Today's missions: making a set, advancing and claiming them, and counting their tickets.
#pragma once

#include <optional>
#include <vector>

#include "engine/base/clock.h"
#include "game/progression/missions/mission.h"

namespace game {

class MissionManager : public Component {
 public:
  // Per day.
  EnumArray<MissionDifficulty, int> numberOfMissions{2, 2, 2};
  std::vector<Mission> currentMissions;

  void Initialise();
  // Makes a new set when the day is over, and says whether it did.
  bool CheckForNewMissions();
  std::vector<Mission> GenerateNewMissions();
  void RefreshTicketCounts();

  // Ignored for a type that today's set lacks.
  void AddToMissionProgress(Missions type, int amount = 1);
  // Counts the tickets; the caller pays the coins and gems.
  void ClaimMission(const Mission& mission);

  const std::vector<Mission>& GetCurrentMissions() const { return currentMissions; }
  // Today's mission of that type, or none.
  Mission* FindMission(Missions type);
  bool HasCompletedUnclaimedMissions() const;
  std::optional<Animals> CurrentTarget() const;
  static Animals GetAnimalToKill(int goal);

  // Earned so far, and what the whole set can pay.
  int NumberOfTickets() const { return tickets_; }
  int TotalNumberOfTickets() const { return totalTickets_; }
  // Negative once the day is over.
  float GetSecondsRemaining() const;

  bool HasNewMissions() const { return newUnviewedMissions_; }
  bool NewMissions() const { return newUnviewedMissions_; }
  void SetMissionsViewed();

 private:
  void StartNewDay();
  bool SavedSetIsSound() const;

  DateTime endTime_ = kMinDateTime;
  int tickets_ = 0, totalTickets_ = 0;
  bool newUnviewedMissions_ = false;
};

}  // namespace game
