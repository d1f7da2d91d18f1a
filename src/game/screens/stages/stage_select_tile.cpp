// One stage's card in the carousel, and its three contents.
#include "game/screens/stages/stage_select_tile.h"

#include "engine/canvas/image.h"
#include "engine/canvas/text.h"
#include "game/battle/catalogue/animals_container.h"
#include "game/core/master_manager.h"
#include "game/progression/areas/area_manager.h"
#include "game/progression/levels/level_manager.h"
#include "game/screens/stages/campaign_entry.h"
#include "game/screens/stages/ui_progress_container.h"
#include "game/ui/localisation/ui_loc_label_base.h"
#include "game/ui/panels/panel_manager.h"

namespace game {
namespace {

// Fills one card of the carousel from its stage and from how far the player has come. Setup copies
// the stage, sets the parts that do not change and ends in UpdateInfo, which can be called again
// alone when the player moves on. UpdateInfo compares the card's index with the current stage's
// and switches on one of the three contents, which then fills itself in. From a content,
// GoToBattleground leads on to the set-up of the current level.
constexpr int kLevelsPerEnvironment = 10;

// A count of zero hides the reward altogether.
void ShowCount(SceneObject& reward, Text& label, int count) {
  reward.SetActive(count > 0);
  label.text = fmt::format("x{}", count);
}

}  // namespace

void StageSelectTile::Setup(const LevelContainer& stage) {
  // Must come first: CurrentIndex() and UpdateInfo() below read this copy.
  currentLevelContainer_ = stage;
  const Level& first = stage.levels.at(0);
  // Whole division: levels 0 to 9 give environment 0, level 23 gives 2. The stage's first level
  // stands for all of it, here and for the palette.
  const auto& environment = MasterManager::AreaManager().GetLevelEnvironment(first.levelIndex / kLevelsPerEnvironment);
  currentBackground_ = environment.areaBackgrounds.at(first.paletteIndex);
  levelIcon->sprite = environment.areaIcon;
  levelName->SetNewLocID(stage.levelName);
  stageNumber->SetSubstituteStrings({CurrentIndex() + 1});
  background->colour = environment.areaColour.at(first.paletteIndex);
  UpdateInfo();
}

StageSelectTile::Position StageSelectTile::GetPosition() const {
  const int current = MasterManager::LevelManager().CurrentContainerIndex();
  // With stage 4 current, 3 is Before and 5 is Next, but so is 9: Next means any later stage.
  return CurrentIndex() < current ? Position::Before : CurrentIndex() > current ? Position::Next : Position::Current;
}

void StageSelectTile::UpdateInfo() {
  const Position position = GetPosition();
  // A hidden content is not filled in, so it may hold old values until its turn comes.
  const auto show = [&](StageSelectTileState& content, Position at) {
    content.Owner().SetActive(position == at);
    if (position == at) content.Initialise(currentLevelContainer_, position);
  };
  show(*completedContainer, Position::Before);
  show(*currentContainer, Position::Current);
  show(*nextContainer, Position::Next);
}

void StageSelectTileState::Initialise(const LevelContainer& stage, StageSelectTile::Position position) {
  const Level& currentLevel = MasterManager::LevelManager().GetCurrentCampaignLevel();
  // The current stage shows the rewards of the level to be played next; the others show the totals
  // of the whole stage.
  if (position == StageSelectTile::Position::Current) {
    ShowCurrentLevel(currentLevel);
    return;
  }
  animalGO->SetActive(stage.HasAnimalUnlock());
  animalUnlockImage->sprite = animalRaritySprites[stage.AnimalUnlockRarity()];
  currentLevelText->SetSubstituteStrings({stage.GetFirstIndex() + 1});
  if (position == StageSelectTile::Position::Next) {
    // Levels still to be won before the stage opens: one that starts at index 20 is 3 away for a
    // player at index 17. Only the content for later stages is sure to have this label, hence the
    // condition.
    unlocksInLevel->SetSubstituteStrings({stage.GetFirstIndex() - currentLevel.levelIndex});
  }
  // No extra coins here: the base reward is only added for a single level.
  ShowRewards(stage.GetTotalCurrencyRewards(), stage.GetTotalChestRewards(), 0);
}

void StageSelectTileState::ShowCurrentLevel(const Level& level) {
  currentLevelText->SetSubstituteStrings({level.levelIndex + 1});
  animalGO->SetActive(level.unlocksAnimal);
  if (level.unlocksAnimal) {
    const AnimalsContainer& catalogue = MasterManager::AnimalsContainer();
    animalUnlockImage->sprite =
        animalRaritySprites[catalogue.GetAnimalRarity(catalogue.GetIDFromEnum(level.animalUnlockable))];
  }
  // The strip finds out for itself whether it must be rebuilt for another stage.
  progressContainer->UpdateNodes();
  bossBattleText->SetActive(level.hasBoss);
  // Either the boss button or the plain one is shown, never both.
  bossBattleButton->SetActive(level.hasBoss);
  attackBattleButton->SetActive(!level.hasBoss);
  ShowRewards(level.currencyRewards, level.chestRewards, level.ActualBaseCoinReward());
}

void StageSelectTileState::ShowRewards(const EnumArray<Currency, int>& currencies,
                                       const EnumArray<ChestTypes, int>& chests, int extraCoins) {
  ShowCount(*basicChestGO, *basicChestCount, chests[ChestTypes::BasicChest]);
  ShowCount(*epicChestGO, *epicChestCount, chests[ChestTypes::EpicChest]);
  // A level's base coins and its coin reward appear as one number: 150 and 50 read x200.
  ShowCount(*coinGO, *coinCount, SaturatingAdd(extraCoins, currencies[Currency::Coins]));
  ShowCount(*gemGO, *gemCount, currencies[Currency::Gems]);
}

void StageSelectTileState::GoToBattleground() {
  // Drops a tap that comes when the panel is no longer enabled, as it would start the set-up a
  // second time.
  if (!PanelManager::IsPanelEnabled(PanelID::StageSelect)) return;
  EnterCampaignSetUp(PanelID::StageSelect);
  Audio::Stop("MUSIC_MainMenu");
  const bool boss = MasterManager::LevelManager().GetCurrentCampaignLevel().hasBoss;
  if (boss) Audio::Play("SFX_BossSplash");
  Audio::Play("UI_In");
  Audio::Play(boss ? SoundName("MUSIC_SortieBoss") : SoundName("MUSIC_Sortie"));
}

}  // namespace game
