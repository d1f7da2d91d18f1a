// How id lists, missions, the army and the formation are written as text, and read back whatever state it is in.
#include "engine/base/strings.h"
#include "game/battle/army/army_table.h"
#include "game/core/master_manager.h"
#include "game/core/save/save_manager.h"
#include "game/progression/missions/missions_stats.h"
#include "game/progression/rewards/rewards_manager.h"

namespace game {
namespace {

using Fields = std::vector<std::string>;

// Marks a kind that is unlocked but has no units.
constexpr int kNoUnit = -1;
constexpr std::size_t kArmyFields = 3;
constexpr std::size_t kMissionFields = 4;
constexpr std::size_t kFormationFields = 5;

int IntOrZero(std::string_view text) { return ParseInt(text).value_or(0); }

// An absent or empty text has no pieces.
Fields Pieces(const std::optional<std::string>& text, char separator) {
  return text && !text->empty() ? Split(*text, separator) : Fields{};
}

std::string Join(const Fields& pieces, const char* separator) { return fmt::to_string(fmt::join(pieces, separator)); }

// By name or number. Any other text is the first member; a number that is no member is none.
template <NamedEnum E>
std::optional<E> ReadMember(std::string_view text) {
  if (const auto number = ParseInt(text)) return EnumFromInt<E>(*number);
  return ParseEnum<E>(Trim(text)).value_or(E{});
}

// What names a mission, which needs no table: none for a record too short, or of a member that is none.
std::optional<Mission> ReadMissionNames(const Fields& fields) {
  if (fields.size() < kMissionFields) return std::nullopt;
  const auto type = ReadMember<Missions>(fields[0]);
  const auto difficulty = ReadMember<MissionDifficulty>(fields[1]);
  if (!type || !difficulty) return std::nullopt;
  Mission mission{.missionID = *type, .difficulty = *difficulty};
  if (*type == Missions::KillSpecificAnimals) {
    const auto animal = fields.size() > kMissionFields ? ReadMember<Animals>(fields[kMissionFields]) : std::nullopt;
    if (!animal) return std::nullopt;
    mission.animal = *animal;
  }
  return mission;
}

std::optional<Mission> ReadMission(const Fields& fields) {
  auto mission = ReadMissionNames(fields);
  if (!mission || !MissionsStats::StatsById().contains(mission->missionID)) return std::nullopt;
  mission->goal = MissionsStats::StatsById().at(mission->missionID).goals[mission->difficulty];
  // Past its goal a mission could never be completed.
  mission->progress = std::clamp(IntOrZero(fields[2]), 0, std::max(mission->goal, 0));
  mission->claimed = ToLower(Trim(fields[3])) == "true";
  mission->notified = mission->Complete();
  return mission;
}

std::optional<Vec2i> ReadTile(std::string_view text) {
  const Fields parts = Split(text, ',');
  if (parts.size() < 2) return std::nullopt;
  return Vec2i{IntOrZero(parts[0]), IntOrZero(parts[1])};
}

std::optional<UnitLoccationContainer> ReadPlacement(const Fields& fields) {
  if (fields.size() != kFormationFields) return std::nullopt;
  const auto anchor = ReadTile(fields[3]), pivot = ReadTile(fields[4]);
  if (!anchor || !pivot) return std::nullopt;
  return UnitLoccationContainer{IntOrZero(fields[0]), IntOrZero(fields[1]), IntOrZero(fields[2]), *anchor, *pivot};
}

struct FormationReading {
  Formation placements;
  int unread = 0;
  // Whether a record had to be joined again after a minus sign split it.
  bool rejoined = false;
};

FormationReading ReadFormation(const std::optional<std::string>& text) {
  const Fields pieces = Pieces(text, '-');
  FormationReading reading;
  for (std::size_t i = 0; i < pieces.size(); ++i) {
    Fields fields = Split(pieces[i], ':');
    // The minus sign of a -1 is also the separator, so such a record comes in two pieces.
    if (i > 0 && fields.size() < kFormationFields && fields[0] == "1") {
      reading.rejoined = true;
      fields = Split(pieces[i - 1] + ':' + pieces[i], ':');
    }
    if (const auto placement = ReadPlacement(fields)) {
      reading.placements.push_back(*placement);
    } else {
      ++reading.unread;
    }
  }
  return reading;
}

}  // namespace

std::vector<int> SaveManager::LoadAnimalsArray(SavedStrings toLoad) const {
  std::vector<int> animals;
  for (const std::string& piece : Pieces(runtimeStrings_[toLoad], '-')) animals.push_back(IntOrZero(piece));
  return animals;
}

void SaveManager::SaveAnimalsArray(const std::vector<int>& animals, SavedStrings saveAs) {
  std::string text = fmt::to_string(fmt::join(animals, "-"));
  text.erase(0, text.find_first_not_of('-'));
  SetString(saveAs, std::move(text));
}

std::optional<std::vector<Mission>> SaveManager::LoadDailyMissions() const {
  std::vector<Mission> missions;
  for (const std::string& piece : Pieces(runtimeStrings_[SavedStrings::DailyMissions], '-')) {
    const auto mission = ReadMission(Split(piece, ':'));
    if (!mission) {
      Log::Error("[SaveManager] Invalid save format for daily mission \"{}\"", piece);
      return std::nullopt;
    }
    missions.push_back(*mission);
  }
  return missions.empty() ? std::nullopt : std::optional(std::move(missions));
}

void SaveManager::SaveDailyMissions(const std::vector<Mission>& dailyMissions) {
  Fields pieces;
  for (const Mission& mission : dailyMissions) {
    pieces.push_back(fmt::format("{}:{}:{}:{}", EnumName(mission.missionID), EnumName(mission.difficulty),
                                 mission.progress, mission.claimed ? "True" : "False"));
    if (mission.missionID == Missions::KillSpecificAnimals) {
      pieces.back() += fmt::format(":{}", EnumName(mission.animal));
    }
  }
  SetString(SavedStrings::DailyMissions, Join(pieces, "-"));
}

ArmyTable SaveManager::LoadTroopInventory() {
  ArmyTable army;
  const Fields pieces = Pieces(runtimeStrings_[SavedStrings::ArmyInventory], '_');
  if (pieces.empty()) return army;
  bool lost = false;
  for (const std::string& piece : pieces) {
    const Fields fields = Split(piece, ':');
    if (fields.size() < kArmyFields) {
      Log::Error("[SaveManager] Invalid save format for army unit \"{}\"", piece);
      lost = lost || !piece.empty();
      continue;
    }
    auto& units = army[IntOrZero(fields[0])];
    const int armyID = IntOrZero(fields[1]);
    if (armyID != kNoUnit) units.push_back({.unitRank = IntOrZero(fields[2]), .armyID = armyID});
  }
  if (lost) KeepAsFound(SavedStrings::ArmyInventory);
  ValidateArmy(army, true);
  return army;
}

void SaveManager::SaveArmyValues(ArmyTable& army) {
  ValidateArmy(army, false);
  Fields pieces;
  for (const auto& [unitID, units] : army) {
    if (units.empty()) pieces.push_back(fmt::format("{}:{}:{}", unitID, kNoUnit, kNoUnit));
    for (const UnitContainer& unit : units) {
      pieces.push_back(fmt::format("{}:{}:{}", unitID, unit.armyID, unit.unitRank));
    }
  }
  SetString(SavedStrings::ArmyInventory, Join(pieces, "_"));
}

Formation SaveManager::LoadCurrentFormation() {
  const auto& text = runtimeStrings_[SavedStrings::CurrentFormation];
  FormationReading reading = ReadFormation(text);
  if (reading.rejoined) Log::Error("Attempting to repair -1 value in formation save.");
  for (int i = 0; i < reading.unread; ++i) Log::Error("Invalid save format for player unit formation");
  if (reading.rejoined) {
    Log::Info("[SaveManager] Enqueing Error Compensation from borked save");
    MasterManager::RewardsManager().QueueErrorCompensation(false);
  }
  Log::Info("Loaded formation {}", text.value_or(""));
  ValidateFormation(reading.placements, true);
  return std::move(reading.placements);
}

void SaveManager::SaveCurrentFormation(Formation& formation) {
  ValidateFormation(formation, false);
  Fields pieces;
  for (const UnitLoccationContainer& entry : formation) {
    pieces.push_back(fmt::format("{}:{}:{}:{},{}:{},{}", entry.unitID, entry.armyID, entry.unitRank, entry.anchorTile.x,
                                 entry.anchorTile.y, entry.pivotTile.x, entry.pivotTile.y));
  }
  // A toy placed, moved or recalled is worth keeping through a crash, as is every change of the army.
  SetString(SavedStrings::CurrentFormation, Join(pieces, "-"));
}

// A text that holds pieces and not one record is no army that the game writes. One of which only some records read is
// repaired as it is read.
bool SaveManager::ArmyTextReads(std::string_view text) {
  const Fields pieces = Pieces(std::string(text), '_');
  return pieces.empty() ||
         std::ranges::any_of(pieces, [](const std::string& piece) { return Split(piece, ':').size() >= kArmyFields; });
}

bool SaveManager::FormationTextReads(std::string_view text) {
  return text.empty() || !ReadFormation(std::string(text)).placements.empty();
}

// A set with one record that does not read is lost whole as it is read.
bool SaveManager::MissionsTextReads(std::string_view text) {
  return std::ranges::all_of(Pieces(std::string(text), '-'),
                             [](const std::string& piece) { return ReadMissionNames(Split(piece, ':')).has_value(); });
}

// A piece that is no number would be read as the kind numbered 0. An empty one is a minus sign's.
bool SaveManager::KindsTextReads(std::string_view text) {
  const Fields pieces = Pieces(std::string(text), '-');
  const auto number = [](const std::string& piece) { return ParseInt(piece).has_value(); };
  return pieces.empty() || (std::ranges::any_of(pieces, number) && std::ranges::all_of(pieces, [&](const auto& piece) {
                              return piece.empty() || number(piece);
                            }));
}

}  // namespace game
