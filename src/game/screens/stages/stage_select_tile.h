// One stage's card in the carousel, and its three contents.
#pragma once

#include <string>

#include "game/battle/catalogue/animal_enums.h"
#include "game/prelude.h"
#include "game/progression/levels/level_container.h"
#include "game/ui/kit/picture_names.h"

namespace game {

class StageSelectTileState;
class UILocLabelBase;
class UI_ProgressContainer;

class StageSelectTile : public Component {
 public:
  enum class Position { Before, Current, Next };

  Ref<UILocLabelBase> levelName, stageNumber;
  Ref<StageSelectTileState> currentContainer, completedContainer, nextContainer;
  Ref<Image> levelIcon, background;

  void Setup(const LevelContainer& stage);
  void UpdateInfo();
  Position GetPosition() const;
  int CurrentIndex() const { return currentLevelContainer_.CurrentIndex; }
  const std::string& CurrentBackground() const { return currentBackground_; }
  StageSelectTileState& SelectedTileState() const { return *currentContainer; }

 private:
  // A copy, since the card may outlast the stage's place among the loaded ones.
  LevelContainer currentLevelContainer_;
  std::string currentBackground_;
};

// A content needs only the widgets that its position shows.
class StageSelectTileState : public Component {
 public:
  Ref<UILocLabelBase> unlocksInLevel, currentLevelText;
  Ref<Text> basicChestCount, epicChestCount, coinCount, gemCount;
  Ref<SceneObject> basicChestGO, epicChestGO, coinGO, gemGO, animalGO;
  Ref<SceneObject> bossBattleText, bossBattleButton, attackBattleButton;
  Ref<UI_ProgressContainer> progressContainer;
  EnumArray<AnimalRarity, PictureName> animalRaritySprites;
  Ref<Image> animalUnlockImage;

  void Initialise(const LevelContainer& stage, StageSelectTile::Position position);
  // Starts the current campaign level's set-up.
  void GoToBattleground();

 private:
  void ShowCurrentLevel(const Level& level);
  void ShowRewards(const EnumArray<Currency, int>& currencies, const EnumArray<ChestTypes, int>& chests,
                   int extraCoins);
};

}  // namespace game
