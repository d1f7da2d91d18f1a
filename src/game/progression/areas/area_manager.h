// Switches between the menu and game areas, and loads the environments that belong to the campaign's stage.
#pragma once

#include <optional>
#include <string>
#include <vector>

#include "game/art/sound_names.h"
#include "game/prelude.h"
#include "game/progression/levels/areas.h"

namespace game {

class EnvironmentAreaController;
class MenuDiorama;
enum class PanelID;
struct Level;

NAMED_ENUM(MenuAreas, Menu, GameArea)

struct EnvironmentAreaContainer {
  std::string ambienceName;
  SoundName Ambience() const { return SoundName::OfRecord(ambienceName); }
  // Sprites, as an Image takes them.
  std::string areaIcon;
  // These two go by palette index.
  std::vector<std::string> areaBackgrounds;
  std::vector<Colour> areaColour;

  Ref<EnvironmentAreaController> menuEnvironment;
  Ref<MenuDiorama> diorama;

  void Init(EnvironmentAreaController& controller);
};

void Read(const Data& data, EnvironmentAreaContainer& container);

// assets/environments/areas.json: each area's look, the environments that the stages pass through, and the menu's view.
struct AreaCatalogue {
  EnumArray<Areas, EnvironmentAreaContainer> areas;
  // One for each of the first level lists, then the cycle for all later ones.
  std::vector<LevelPrefabInfo> first, repeating;
  // Shown in place of one whose file is missing.
  LevelPrefabInfo fallback;
  Vec3 menuCameraAt, menuCameraTurn;
  float menuFieldOfView = 60;
};

void Read(const Data& data, AreaCatalogue& catalogue);

class AreaManager : public Component {
 public:
  static constexpr std::string_view kEnvironmentPaths_FightArea = "Environments/FightArea/";
  static constexpr std::string_view kEnvironmentPaths_ChallengeArea = "ChallengeLevelPrefabs/";
  static constexpr std::string_view kEnvironmentPaths_MenuArea = "MenuPrefabs/";

  EnumArray<MenuAreas, Ref<Camera>> areaCameras;
  EnumArray<MenuAreas, Ref<SceneObject>> areas;
  EnumArray<Areas, EnvironmentAreaContainer> environmentAreaContainers;
  Ref<Animator> blurAnimator, blurAnimatorFightArea;
  // A designer's option: show only the environments placed in the scene.
  bool overrideEnvironmentAndPalette = false;
  Areas overrideEnvironment = Areas::Bedroom;
  // One for each of the first level lists, then the cycle for all later ones.
  std::vector<LevelPrefabInfo> FTUEEnvironmentsSO, RepeatableEnvironmentsSO;
  Ref<SceneObject> FightAreaEnvironmentParent, FallbackEnvironment, MenuEnvironmentParent;
  Ref<EnvironmentAreaController> MenuFallbackEnvironment;
  Ref<EnvironmentAreaController> LoadedFightArea, LoadedMenuArea;

  // Fills the containers and the two lists.
  void TakeCatalogue(const AreaCatalogue& catalogue);

  void Initialise();
  // Opens the panel at once, or behind a blur when the level lies in another environment. `level` may be null.
  void SetupArea(const Level* level, PanelID panelToEnable, bool initialSetup = false, bool returningToMenu = false);
  void SwitchArea(MenuAreas from, MenuAreas to);
  MenuAreas CurrentMenuArea() const { return currentMenuArea_; }
  Areas CurrentArea() const { return currentArea_; }

  void SwitchToChallengeArea(const Level* level, const std::string& levelPath);
  void ReturnFromChallengeArea();

  void ChangeArea();
  void ChangeArea(const Level* level);
  void EnablePostTransitionPanel();

  void LoadFightArea(const Level* level);
  void LoadFightArea(const std::string& path, bool isChallengeArea);
  void LoadMenuArea(const std::string& path);
  void RefreshFightArea(const Level* level);

  // By the campaign's present list, whatever the level.
  const LevelPrefabInfo& FindLevelPrefabInfo(const Level* level) const;
  const EnvironmentAreaContainer& GetLevelEnvironment(int containerIndex) const;
  Ref<Camera> GetCamera(MenuAreas area) const { return areaCameras[area]; }
  const std::string& GetAreaIcon(Areas area, int paletteIndex = 0) const;

  void ActivateDiorama();
  void ResumeDiorama();
  // Lines the ground's pattern up with a grid of that size.
  void UpdateGroundTextureOffset(float columns, float rows);

 private:
  const LevelPrefabInfo& EnvironmentOfList(int containerIndex) const;
  void SetupOverrideArea();
  Areas LoadedArea() const;
  void ShowSky(MenuAreas area, const Ref<EnvironmentAreaController>& environment);

  EnvironmentAreaContainer* currentEnvironmentArea_ = nullptr;
  std::optional<LevelPrefabInfo> currentLevelPrefabInfo_;
  std::string loadedFightAreaPath_, loadedMenuAreaPath_;
  Areas currentArea_ = Areas::Bedroom;
  MenuAreas currentMenuArea_ = MenuAreas::Menu;
  PanelID postTransPanel_{};
  bool inChallengeArea_ = false;
};

}  // namespace game
