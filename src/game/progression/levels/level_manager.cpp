// The player's place in the campaign, and a bounded window of level lists loaded around it.
#include "game/progression/levels/level_manager.h"

#include "engine/base/assets.h"
#include "game/battle/figures/animal_pool.h"
#include "game/core/global.h"
#include "game/core/master_manager.h"
#include "game/core/save/save_manager.h"
#include "game/online/analytics/analytics_manager.h"
#include "game/progression/areas/area_manager.h"
#include "game/screens/menu/ui_main_menu_screen.h"
#include "game/screens/stages/ui_stage_select.h"
#include "game/ui/panels/panel_id.h"
#include "game/ui/ui_manager.h"

namespace game {
namespace {

// A copy of the list that the start read and checked, which the window lets go of when the list leaves it.
LevelContainerPtr LoadList(std::string_view path, int position = 0) {
  auto list = std::make_shared<LevelContainer>(Assets::Load<LevelContainer>(path));
  // Repairs and jumps read the list's place back from here. Challenge and debug lists have no
  // place in the campaign and keep 0.
  list->CurrentIndex = position;
  return list;
}

void ReportProgress(int levelIndex) {
  using Type = AnalyticsManager::ProgressionType;
  AnalyticsManager::LogFBAppEvent("fb_mobile_level_achieved", 0.f, {{"fb_level", levelIndex}});
  // Compared for equality, so the unlock is reported on the step that reaches the level and not
  // again on later ones.
  if (levelIndex == Global::SaleUnlockLevel) {
    AnalyticsManager::SendProgressionEvent("mainGame", "salePopup", Type::featureUnlock);
  }
  if (levelIndex == Global::challengesUnlockLevel) {
    AnalyticsManager::SendProgressionEvent("mainGame", "challenges", Type::featureUnlock);
  }
  AnalyticsManager::SendProgressionEvent("mainGame", "", Type::levelUnlock);
}

}  // namespace

void Read(const Data& data, LevelIndex& index) {
  data.Required("campaign", index.campaignLevelContainers);
  // A challenge without a list, as None always is, is not offered.
  Read(data["challenges"], SomeMembersOf{index.challengeLevelContainerLocations});
  data.Required("debug", index.debugLevelContainer);
  data.Required("maxiumLevelStorage", index.maxiumLevelStorage);
  data.Check(!index.campaignLevelContainers.empty(), "the campaign needs a level list");
  // Half of the size is the room ahead. A size of 1 would make that 0, and CheckForNextContainer
  // could find no list loaded although the campaign goes on.
  data.Check(index.maxiumLevelStorage >= 2, "the window must hold a list on each side");
}

// Only the authored base part is replaced; the player's place and the loaded lists are filled in
// by Initialise, which needs these paths.
void LevelManager::OnCreate() { static_cast<LevelIndex&>(*this) = Assets::Load<LevelIndex>("levels/index.json"); }

void LevelManager::Initialise() {
  levelIndex_ = MasterManager::SaveManager().GetInt(SavedInts::CurrentCampaignLevel);
  containerIndex_ = MasterManager::SaveManager().GetInt(SavedInts::CurrentCampaignLevelContainer);
  // The saved pair is checked before the window is built, for BuildWindow loads the list at this
  // position and looks the level up in it.
  if (containerIndex_ < 0 || containerIndex_ >= ListCount()) {
    Log::Error("Current Campaign container index is invalid.");
    RepairLevelContainer();
  } else if (!LoadCampaignList(containerIndex_)->ContainsIndex(levelIndex_)) {
    RepairLevelContainer();
  }
  BuildWindow();
  for (const ChallengeLevel challenge : EnumValues<ChallengeLevel>()) {
    const std::string& path = challengeLevelContainerLocations[challenge];
    // A challenge without a path holds null, which GetChallengeContainer hands on to its caller.
    challengeLevelContainers_[challenge] = path.empty() ? nullptr : LoadList(path);
  }
}

LevelContainerPtr LevelManager::LoadCampaignList(int position) const {
  return LoadList(campaignLevelContainers.at(position), position);
}

void LevelManager::BuildWindow() {
  // With a size of 6 and 20 lists, position 10 gives 3 ahead and first = 10 - 3 = 7, so lists 7 to
  // 13 are held. At position 18 only 1 lies ahead, so first = 18 - 5 = 13. At position 1, first is
  // 0 and last is 6, which makes 1 behind and 5 ahead.
  const int ahead = std::min(ListCount() - containerIndex_ - 1, maxiumLevelStorage / 2);
  const int first = std::max(0, containerIndex_ - (maxiumLevelStorage - ahead));
  // Near the start, the room that is not needed behind goes to lists ahead.
  const int last = std::min(ListCount() - 1, first + maxiumLevelStorage);
  LevelContainerHistory.clear();
  LevelContainerFuture.clear();
  for (int i = first; i < containerIndex_; ++i) LevelContainerHistory.push_back(LoadCampaignList(i));
  for (int i = containerIndex_ + 1; i <= last; ++i) LevelContainerFuture.push_back(LoadCampaignList(i));
  currentContainer_ = LoadCampaignList(containerIndex_);
  // The level is an element of the list's vector, so it is held together with the list that owns
  // it.
  currentLevel_ = {currentContainer_, currentContainer_->GetLevel(levelIndex_)};
}

// The level is the player's progress, so it is kept whenever some list has it.
void LevelManager::RepairLevelContainer() {
  LevelContainerPtr list;
  // A failed search leaves `list` on the last list it loaded, the campaign's last. With lists for
  // 1 to 10 and 11 to 20, a saved 25 stays there and becomes 20, while a saved 0 goes to the first
  // list and becomes 1.
  if (GetLevelContainerWithLevelIndex(levelIndex_, list) < 0) {
    if (levelIndex_ < list->GetFirstIndex()) list = LoadCampaignList(0);
    levelIndex_ = std::clamp(levelIndex_, list->GetFirstIndex(), list->GetFinalIndex());
  }
  containerIndex_ = list->CurrentIndex;
  SavePosition();
}

void LevelManager::SavePosition() const {
  MasterManager::SaveManager().SetInt(SavedInts::CurrentCampaignLevel, levelIndex_);
  MasterManager::SaveManager().SetInt(SavedInts::CurrentCampaignLevelContainer, containerIndex_);
}

void LevelManager::MoveToNextCampaignLevel() {
  // This comes first because it may make the next list the current one, where the new level is
  // then looked up. At the campaign's end it fails and the player stays on the last level.
  if (!CheckForNextContainer()) return;
  ++levelIndex_;
  SavePosition();
  currentLevel_ = {currentContainer_, currentContainer_->GetLevel(levelIndex_)};
  ReportProgress(levelIndex_);
}

bool LevelManager::CheckForNextContainer() {
  const int next = levelIndex_ + 1;
  if (currentContainer_->ContainsIndex(next)) return true;
  if (LevelContainerFuture.empty()) {
    Log::Error("The end of the final Level Container has been reached.");
    return false;
  }
  ++containerIndex_;
  // This saves the new list with the old level until the caller saves again. If such a pair is
  // read back, Initialise finds that the list lacks the level and repairs it.
  SavePosition();
  // The old list joins the end of the history, which therefore runs from oldest to newest. The
  // future's front is copied out before it is erased.
  LevelContainerHistory.push_back(std::exchange(currentContainer_, LevelContainerFuture.front()));
  LevelContainerFuture.erase(LevelContainerFuture.begin());

  const int ahead = static_cast<int>(LevelContainerFuture.size());
  // The lists ahead follow one another without gaps, so at position 11 with 12 and 13 loaded, the
  // next to load is 11 + 2 + 1 = 14. A future longer than half the size, as near the start, first
  // shrinks to that half.
  const int unloaded = containerIndex_ + ahead + 1;
  if (ahead < maxiumLevelStorage / 2 && unloaded < ListCount()) {
    LevelContainerFuture.push_back(LoadCampaignList(unloaded));
  }
  // Going from 10 to 11 with a size of 6 leaves 7 to 10 behind and 12 to 14 ahead, 7 lists in all,
  // so list 7 is dropped. One step adds at most one list too many.
  if (std::ssize(LevelContainerFuture) + std::ssize(LevelContainerHistory) > maxiumLevelStorage) {
    LevelContainerHistory.erase(LevelContainerHistory.begin());
  }
  AnimalPool::Instance().UpdateForNewContainer();

  // The new list must go straight on from the old one, or the player would have no level to move
  // to.
  if (currentContainer_->ContainsIndex(next)) return true;
  Log::Error("The level index {} is missing.", next);
  return false;
}

const Level& LevelManager::GetCurrentCampaignLevel() const {
  if (!currentLevel_) throw std::logic_error("The campaign has not been loaded.");
  return *currentLevel_;
}

const LevelContainer& LevelManager::GetCurrentCampaignLevelContainer() const {
  if (!currentContainer_) throw std::logic_error("The campaign has not been loaded.");
  return *currentContainer_;
}

const LevelContainer* LevelManager::GetNewestCampaignLevelContainer() const {
  // This is the loaded list farthest ahead, not the one that comes next.
  return HasNextLevelContainer() ? LevelContainerFuture.back().get() : nullptr;
}

const Level* LevelManager::GetFirstLevelInNextContainer() const {
  // The first level exists because Read refuses a list without levels.
  return HasNextLevelContainer() ? &LevelContainerFuture.front()->levels.front() : nullptr;
}

std::vector<int> LevelManager::GetCurrentLevelIndexes() const {
  return GetCurrentCampaignLevelContainer().GetIndexesSorted();
}

const Level* LevelManager::GetLevelAtIndex(int levelIndex) const {
  // Only the current list is searched: an index from another list gives null even when the window
  // holds that list.
  return currentContainer_ ? currentContainer_->GetLevel(levelIndex) : nullptr;
}

BossAnimals LevelManager::GetCurrentLevelBossAnimals() const {
  return GetCurrentCampaignLevelContainer().GetBossAnimals(levelIndex_);
}

std::optional<Level> LevelManager::GetLevelByLevelId(int levelId) const {
  // The id counts levels through the whole campaign from 0, whatever their indexes. With lists of
  // 10 and 12 levels, id 15 leaves 15 - 10 = 5, the sixth level of the second list. A negative id
  // skips the loop and is logged.
  for (int position = 0, rest = levelId; position < ListCount() && rest >= 0; ++position) {
    const auto list = LoadCampaignList(position);
    // Returned as a copy, since the list loaded for this search is let go on return.
    if (rest < list->NumberOfLevels()) return list->levels[rest];
    rest -= list->NumberOfLevels();
  }
  Log::Error("Could not find the desired level [LevelId={}] in the Levels Containers.", levelId);
  return std::nullopt;
}

// Loads list after list until one has the level, so a search far from its start is costly. On
// failure `container` keeps the last list tried, which RepairLevelContainer relies on; it stays
// untouched when the start lies past the end.
int LevelManager::GetLevelContainerWithLevelIndex(int levelIndex, LevelContainerPtr& container,
                                                  int startingContainerIndex) const {
  for (int position = startingContainerIndex; position < ListCount(); ++position) {
    container = LoadCampaignList(position);
    if (container->ContainsIndex(levelIndex)) return position;
  }
  return -1;
}

LevelContainerPtr LevelManager::GetLevelContainerWithIndex(int levelIndex, int startingContainerIndex) const {
  LevelContainerPtr list;
  // The result is ignored, so an unknown level yields the last list tried, not null. Check
  // ContainsIndex where that matters.
  GetLevelContainerWithLevelIndex(levelIndex, list, startingContainerIndex);
  return list;
}

AnimalsNeeded LevelManager::GetAnimalsNeededForContainer() const {
  AnimalsNeeded most;
  for (const Level& level : GetCurrentCampaignLevelContainer().levels) {
    if (level.levelIndex < levelIndex_) continue;
    // Counts start afresh for each level, so the result is the most that one remaining level
    // holds: 3 and 5 of a unit in two levels give 5. ChallengesContainer adds up a whole series
    // instead.
    AnimalsNeeded counts;
    CountAnimalsNeeded(level, counts, most);
  }
  return most;
}

int LevelManager::GetFirstAnimalIDToOccurTargetTimes(int target) const {
  std::map<int, int> counts;
  const auto count = [&](const Level& level) {
    for (const auto& unit : level.levelUnits) {
      // Counts carry over from level to level: with a target of 3, two units here and one in the
      // next level choose the unit there. Ranks and bosses are not told apart.
      if (++counts[unit.unitID] < target) continue;
      Log::Info("{} is the chosen one.", unit.unitID);
      return unit.unitID;
    }
    return -1;
  };

  LevelContainerPtr list = currentContainer_;
  for (int position = containerIndex_; position < ListCount(); ++position) {
    if (position == containerIndex_ + 2) Log::Info("Looking for level index in subsequent level containers");
    // The current list is already at hand, so only later ones are loaded. After the loop `list` is
    // the campaign's last, which the replays below use.
    if (position > containerIndex_) list = LoadCampaignList(position);
    for (const Level& level : list->levels) {
      if (level.levelIndex < levelIndex_) continue;
      if (const int chosen = count(level); chosen >= 0) return chosen;
    }
  }
  // The last level can be fought again and again.
  Log::Info("Final level index has been surpassed, returning animals in the final level.");
  // Every level has an enemy, so each replay raises some unit's count by at least one, and
  // `target` rounds are enough.
  for (int replay = 0; replay < target; ++replay) {
    if (const int chosen = count(list->levels.back()); chosen >= 0) return chosen;
  }
  return -1;
}

UpcomingLevel LevelManager::BossFightInRange(int range) const {
  return FindInRange(range, &Level::hasBoss, "BossFightInRange");
}

UpcomingLevel LevelManager::AnimalUnlockInRange(int range) const {
  return FindInRange(range, &Level::unlocksAnimal, "AnimalUnlockInRange");
}

// The current level counts as 0 ahead, so a range of 3 at level 9 looks at 9, 10 and 11. A range
// of 0 or less is logged and finds nothing.
UpcomingLevel LevelManager::FindInRange(int range, bool Level::*flag, std::string_view caller) const {
  if (range <= 0) Log::Error("Invalid range of {} provided to {}.", range, caller);
  const LevelContainer* list = &GetCurrentCampaignLevelContainer();
  auto nextList = LevelContainerFuture.begin();
  for (int ahead = 0; ahead < range; ++ahead) {
    const int index = levelIndex_ + ahead;
    // When the index runs past the list, the search goes on in the next loaded one. Only the
    // window is searched, so a long range can end early at its edge or at a missing index.
    if (!list->ContainsIndex(index) && nextList != LevelContainerFuture.end()) list = (nextList++)->get();
    const Level* level = list->GetLevel(index);
    if (!level) break;
    if (level->*flag) return {true, ahead, level->bossName};
  }
  return {};
}

LevelContainerPtr LevelManager::GetChallengeContainer(ChallengeLevel challenge) const {
  if (challenge != ChallengeLevel::None) return challengeLevelContainers_[challenge];
  Log::Error("Attempting to get the challenge container from the None challenge.");
  return nullptr;
}

const Level* LevelManager::GetChallengeLevel(ChallengeLevel challenge, int levelIndex) const {
  if (challenge == ChallengeLevel::None) {
    Log::Error("Attempting to get a challenge level from the None challenge.");
    return nullptr;
  }
  const auto& list = challengeLevelContainers_[challenge];
  // Here the index is a position in the series from 0, as ChallengeInfo keeps it, not a
  // Level::levelIndex.
  if (list && levelIndex >= 0 && levelIndex < list->NumberOfLevels()) return &list->levels[levelIndex];
  Log::Error("Index {} is not a valid level in the {} container.", levelIndex, EnumName(challenge));
  return nullptr;
}

void LevelManager::SetCurrentLevel(int levelIndex) {
  LevelContainerPtr list;
  // An unknown level is refused before anything changes, so the place, the save and the window
  // stay as they were.
  if (GetLevelContainerWithLevelIndex(levelIndex, list) < 0) return;
  levelIndex_ = levelIndex;
  containerIndex_ = list->CurrentIndex;
  SavePosition();
  // The window must be rebuilt before the scene, because SetupArea below is given the current
  // level that this sets.
  BuildWindow();

  AnimalPool::Instance().UpdateForNewContainer();
  AnimalPool::Instance().TriggerCull();
  MasterManager::AreaManager().SetupArea(currentLevel_.get(), PanelID::MainMenu, true, false);
  MasterManager::UIManager().mainMenuScreen->UpdateProgressNodes(true);
  MasterManager::AreaManager().ActivateDiorama();
  MasterManager::UIManager().stageSelect->ResetInfo();
}

void LevelManager::MoveToNextDebugLevel() {
  if (!loadedDebugLevelContainer_) loadedDebugLevelContainer_ = LoadList(debugLevelContainer);
  // Only the current list and level are swapped: the campaign index and the saved position stay,
  // and BuildWindow brings the campaign's list back.
  currentContainer_ = loadedDebugLevelContainer_;
  const auto& levels = currentContainer_->levels;
  currentLevel_ = {currentContainer_, &levels[Random().Range(0, currentContainer_->NumberOfLevels())]};
}

// Only the number changes: nothing is saved, and the current list and level stay as they are.
// MoveToNextCampaignLevel then counts on from this number.
void LevelManager::SetCampaignLevelIndexToSkipFTUE() { levelIndex_ = Global::PostFTUELevelId; }

}  // namespace game
