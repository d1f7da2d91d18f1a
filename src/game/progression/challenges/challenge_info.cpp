// One challenge: its authored settings, and the player's tries and place in its series.
#include "game/progression/challenges/challenge_info.h"

#include "engine/base/data.h"
#include "engine/canvas/image.h"
#include "game/core/master_manager.h"
#include "game/core/save/extended_player_prefs.h"
#include "game/online/analytics/analytics_manager.h"
#include "game/progression/levels/level_manager.h"
#include "game/ui/localisation/loc_ids.h"

namespace game {
namespace {

// Reads a challenge's settings and keeps the player's progress in ExtendedPlayerPrefs, under keys
// such as "ForestFrenzy_currentIndex". Initialise needs the level manager's challenge lists to be
// loaded, since it checks the saved place against the series. UseEnergy counts a try and lets the
// first one start the period; ResetIfDue clears tries and place once that period is over.
std::string Key(ChallengeLevel challenge, std::string_view field) {
  return fmt::format("{}_{}", EnumName(challenge), field);
}

}  // namespace

void Read(const Data& data, ChallengeInfo& info) {
  data.Required("challenge", info.challenge);
  data.Required("title", info.challengeTitle);
  data.Required("picture", info.challengePicture);
  Image::RequireSprites(data["picture"]);
  data.Required("tries", info.totalTriesAvailable);
  data.Required("levelUnlockedAt", info.levelUnlockedAt);
  data.Required("hoursBetweenResets", info.hoursBetweenResets);
  data.Required("announcement", info.newChallengeDescription);
  data.Required("levelPaths", info.levelPaths);
  data.Check(info.challenge != ChallengeLevel::None, "None is not a challenge");
  data.Check(!info.levelPaths.empty(), "a challenge needs an environment");
}

void ChallengeInfo::Initialise() {
  container = MasterManager::LevelManager().GetChallengeContainer(challenge);
  const std::string savedReset = ExtendedPlayerPrefs::GetString(Key(challenge, "resetTime"));
  resetTime = ParseDateTime(savedReset).value_or(kMinDateTime);
  // A negative count would miss the test for 0 in UseEnergy, and the first try would then start no
  // period.
  timesAttempted = std::max(0, ExtendedPlayerPrefs::GetInt(Key(challenge, "timesAttempted")));
  currentIndex = ExtendedPlayerPrefs::GetInt(Key(challenge, "currentIndex"));
  // CurrentLevel indexes the series with this value, so a place the list no longer has, such as 12
  // in a list of 10, becomes 0.
  if (!container || currentIndex < 0 || currentIndex >= container->NumberOfLevels()) currentIndex = 0;
  hasBeenFronted = ExtendedPlayerPrefs::GetInt(Key(challenge, "hasBeenFronted")) == 1;
  hasBeenViewed = ExtendedPlayerPrefs::GetInt(Key(challenge, "hasBeenViewed")) == 1;
  ResetIfDue();
}

bool ChallengeInfo::Unlocked() const {
  return MasterManager::LevelManager().GetCurrentCampaignLevel().levelIndex >= levelUnlockedAt;
}

const std::string& ChallengeInfo::GetCurrentLevelPath() const {
  // With three paths, place 1 uses the second path and place 7 gives min(7, 2) = 2, the last. Read
  // refuses an empty list, for which size() - 1 would wrap around.
  return levelPaths.at(std::min<std::size_t>(std::max(currentIndex, 0), levelPaths.size() - 1));
}

void ChallengeInfo::Reset() {
  timesAttempted = 0;
  ExtendedPlayerPrefs::SetInt(Key(challenge, "timesAttempted"), 0);
  SetCurrentIndex(0);
}

void ChallengeInfo::ResetIfDue() {
  // Without a saved time no period has begun, and kMinDateTime would otherwise count as long past.
  if (ExtendedPlayerPrefs::GetString(Key(challenge, "resetTime")).empty()) return;
  // A clock set back must not stretch the period beyond its length.
  if (Clock::CapWait(resetTime, std::chrono::hours(hoursBetweenResets))) {
    ExtendedPlayerPrefs::SetString(Key(challenge, "resetTime"), FormatDateTime(resetTime));
    ExtendedPlayerPrefs::Save();
  }
  // The passed time stays saved, so later calls reset again until the next first try in UseEnergy
  // sets a new one.
  if (resetTime < Clock::Now()) Reset();
}

void ChallengeInfo::UseEnergy() {
  if (!std::exchange(hasBeenViewed, true)) ExtendedPlayerPrefs::SetInt(Key(challenge, "hasBeenViewed"), 1);
  // Later tries leave the time alone: with 24 hours and tries at 10:00 and 15:00, the reset stays
  // at 10:00 the next day. The limit is not tested here, so the count can pass
  // totalTriesAvailable.
  if (timesAttempted == 0) {
    resetTime = Clock::Now() + std::chrono::hours(hoursBetweenResets);
    ExtendedPlayerPrefs::SetString(Key(challenge, "resetTime"), FormatDateTime(resetTime));
  }
  timesAttempted = SaturatingAdd(timesAttempted, 1);
  ExtendedPlayerPrefs::SetInt(Key(challenge, "timesAttempted"), timesAttempted);
  ExtendedPlayerPrefs::Save();
}

void ChallengeInfo::MoveToNextLevel() {
  // In a series of 10, place 9 gives (9 + 1) % 10 = 0. The event below carries the new place, and
  // the container must be set.
  SetCurrentIndex((currentIndex + 1) % container->NumberOfLevels());
  AnalyticsManager::SendProgressionEvent("challenge", EnumName(challenge),
                                         AnalyticsManager::ProgressionType::challengeUnlock, currentIndex);
}

void ChallengeInfo::SetCurrentIndex(int index) {
  currentIndex = index;
  ExtendedPlayerPrefs::SetInt(Key(challenge, "currentIndex"), index);
  ExtendedPlayerPrefs::Save();
}

void ChallengeInfo::Front() {
  hasBeenFronted = true;
  ExtendedPlayerPrefs::SetInt(Key(challenge, "hasBeenFronted"), 1);
  ExtendedPlayerPrefs::Save();
}

}  // namespace game
