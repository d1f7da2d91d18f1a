// Today's missions: making a set, advancing and claiming them, and counting their tickets.
#include "game/progression/missions/mission_manager.h"

#include "game/battle/catalogue/animals_container.h"
#include "game/core/master_manager.h"
#include "game/core/save/save_manager.h"
#include "game/progression/levels/level_manager.h"
#include "game/progression/missions/missions_stats.h"
#include "game/screens/missions/ui_mission_notifier.h"
#include "game/ui/ui_manager.h"

namespace game {
namespace {

// Keeps one day's mission set from start-up to expiry. Initialise loads the mission table first,
// then the saved set, and CheckForNewMissions either keeps that set or has StartNewDay replace it.
// Progress and claims find their mission by type, which works because a type appears once in a
// set. Changes are written back through the save manager, and the ticket counts are recomputed
// from the set rather than stored.
int TicketsFor(const Mission& mission) {
  return MissionsStats::StatsById().at(mission.missionID).ticketReward[mission.difficulty];
}

// A random type, or the first after it that the set still lacks.
Missions DrawFreeType(const std::vector<Mission>& set) {
  // With 9 types, a draw of 7 while the set holds 7 and 8 steps to 8, wraps to 0 and returns 0 if
  // that is free.
  constexpr int kTypes = kEnumCount<Missions>;
  Log::Info("Starting While Loop");
  const int drawn = Random().Range(0, kTypes);
  int type = drawn;
  while (std::ranges::find(set, static_cast<Missions>(type), &Mission::missionID) != set.end()) {
    type = (type + 1) % kTypes;
    // Coming back to the drawn type means the whole circle is taken; without this exit the search
    // would never end. The drawn type is then returned as a repeat.
    if (type != drawn) continue;
    Log::Info("No available missions, bailing on while Loop");
    break;
  }
  Log::Info("Finished While Loop");
  return static_cast<Missions>(type);
}

}  // namespace

void MissionManager::Initialise() {
  MissionsStats::Initialise();
  auto& save = MasterManager::SaveManager();
  currentMissions = save.LoadDailyMissions().value_or(std::vector<Mission>{});
  // Read before CheckForNewMissions, since making a new set raises this flag and a later read
  // would overwrite it.
  newUnviewedMissions_ = save.GetInt(SavedInts::UnviewedMissions) == 1;
  // An unsound or missing set gets the earliest time as its end, so the check below sees the day
  // as over and draws a new one.
  endTime_ = SavedSetIsSound() ? save.GetTime(SavedStrings::DailyMissionsEndTime) : kMinDateTime;
  // StartNewDay refreshes the counts itself, so they are refreshed here just for a kept set.
  if (!CheckForNewMissions()) RefreshTicketCounts();
}

// Compares the saved set with the configured size, 6 for 2, 2 and 2. Progress must not exceed the
// goal because Complete() tests for equality, and types must be unique because FindMission returns
// the first match.
bool MissionManager::SavedSetIsSound() const {
  int expected = 0;
  for (const int count : numberOfMissions.values) expected += count;
  return std::ssize(currentMissions) == expected && std::ranges::all_of(currentMissions, [&](const Mission& mission) {
           return mission.progress >= 0 && mission.progress <= mission.goal &&
                  std::ranges::count(currentMissions, mission.missionID, &Mission::missionID) == 1 &&
                  (mission.missionID != Missions::KillSpecificAnimals ||
                   MasterManager::AnimalsContainer().FindAnimal(static_cast<int>(mission.animal)));
         });
}

bool MissionManager::CheckForNewMissions() {
  // A clock set back must not make one day's set last for weeks.
  if (Clock::CapWait(endTime_, std::chrono::days(1))) {
    MasterManager::SaveManager().SetTime(SavedStrings::DailyMissionsEndTime, endTime_);
  }
  if (endTime_ >= Clock::Now()) return false;
  StartNewDay();
  return true;
}

// The day runs 24 hours from this moment, not to midnight. The set and its end time are saved
// together, so that a restart finds the pair that belongs together.
void MissionManager::StartNewDay() {
  currentMissions = GenerateNewMissions();
  endTime_ = Clock::Now() + std::chrono::days(1);
  MasterManager::SaveManager().SaveDailyMissions(currentMissions);
  MasterManager::SaveManager().SetTime(SavedStrings::DailyMissionsEndTime, endTime_);
  RefreshTicketCounts();
}

// Returns the set without storing it, but raises and saves the unviewed flag. Passing the partly
// built set to DrawFreeType keeps the types distinct across difficulties.
std::vector<Mission> MissionManager::GenerateNewMissions() {
  std::vector<Mission> set;
  for (const MissionDifficulty difficulty : EnumValues<MissionDifficulty>()) {
    for (int i = 0; i < numberOfMissions[difficulty]; ++i) {
      Mission mission{.missionID = DrawFreeType(set), .difficulty = difficulty};
      mission.goal = MissionsStats::StatsById().at(mission.missionID).goals[difficulty];
      // The goal must be known first, because the target is chosen by how soon it appears that
      // many times.
      if (mission.missionID == Missions::KillSpecificAnimals) mission.animal = GetAnimalToKill(mission.goal);
      set.push_back(mission);
    }
  }
  newUnviewedMissions_ = true;
  MasterManager::SaveManager().SetInt(SavedInts::UnviewedMissions, 1);
  return set;
}

Animals MissionManager::GetAnimalToKill(int goal) {
  const int id = MasterManager::LevelManager().GetFirstAnimalIDToOccurTargetTimes(goal);
  if (id >= 0) return MasterManager::AnimalsContainer().GetEnum(id);
  Log::Error("Something went wrong finding a target animal, returning a random one");
  return static_cast<Animals>(Random().Range(0, kEnumCount<Animals>));
}

// Counts from zero each time, so repeated calls don't add tickets twice.
void MissionManager::RefreshTicketCounts() {
  tickets_ = totalTickets_ = 0;
  for (const Mission& mission : currentMissions) {
    totalTickets_ += TicketsFor(mission);
    if (mission.claimed) tickets_ += TicketsFor(mission);
  }
}

// The pointer leads into currentMissions and must not be kept across a new day, which replaces the
// vector's contents.
Mission* MissionManager::FindMission(Missions type) {
  const auto found = std::ranges::find(currentMissions, type, &Mission::missionID);
  return found == currentMissions.end() ? nullptr : &*found;
}

void MissionManager::AddToMissionProgress(Missions type, int amount) {
  Mission* mission = FindMission(type);
  if (!mission) return;
  // Stopping at the goal is what lets Complete() test for equality: 8 of 10 plus 5 gives 10, not
  // 13.
  mission->progress = std::clamp(SaturatingAdd(mission->progress, amount), 0, mission->goal);
  const auto& notifier = MasterManager::UIManager().missionNotifier;
  if (notifier && notifier->Owner().ActiveInHierarchy()) notifier->QueueProgressDisplay(*mission);
  MasterManager::SaveManager().SaveDailyMissions(currentMissions);
}

void MissionManager::ClaimMission(const Mission& mission) {
  // The claim is marked on the stored mission, so the caller may pass a copy.
  Mission* own = FindMission(mission.missionID);
  if (!own) return;
  own->claimed = true;
  RefreshTicketCounts();
  MasterManager::SaveManager().SaveDailyMissions(currentMissions);
  MasterManager::SaveManager().RequestSave();
}

bool MissionManager::HasCompletedUnclaimedMissions() const {
  return std::ranges::any_of(currentMissions,
                             [](const Mission& mission) { return mission.Complete() && !mission.claimed; });
}

std::optional<Animals> MissionManager::CurrentTarget() const {
  const auto found = std::ranges::find(currentMissions, Missions::KillSpecificAnimals, &Mission::missionID);
  return found == currentMissions.end() ? std::nullopt : std::optional(found->animal);
}

float MissionManager::GetSecondsRemaining() const { return static_cast<float>(TotalSeconds(endTime_ - Clock::Now())); }

void MissionManager::SetMissionsViewed() {
  // The exchange limits the save write to the first viewing of a new set.
  if (std::exchange(newUnviewedMissions_, false)) MasterManager::SaveManager().SetInt(SavedInts::UnviewedMissions, 0);
}

}  // namespace game
