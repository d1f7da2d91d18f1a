// Wires the battle's managers, pools, grids and camera together.
#include "game/scenes/battlefield.h"

#include "engine/base/assets.h"
#include "engine/navigation/nav_mesh.h"
#include "engine/physics/collider.h"
#include "engine/render/camera.h"
#include "engine/render/decal.h"
#include "game/battle/army/army_manager.h"
#include "game/battle/camera/battlefield_camera.h"
#include "game/battle/effects/fx_master.h"
#include "game/battle/figures/animal_pool.h"
#include "game/battle/flow/battle_manager.h"
#include "game/battle/grid/fight_area.h"
#include "game/battle/grid/grid_manager.h"
#include "game/battle/input/input_manager.h"
#include "game/battle/projectiles/projectile_pool.h"
#include "game/core/global.h"
#include "game/core/master_manager.h"
#include "game/screens/set_up/ui_animal_tile.h"
#include "game/ui/kit/picture_names.h"

namespace game {
namespace {

// Hangs the battle's managers and pools below the master manager's object and lays out the field
// under the game area. BuildBattleManagers puts the three managers into the master's own fields,
// so the rest of the game reaches them through it. BuildBattlefield is separate because its
// objects belong to the game area instead: the floor, the two grids and the camera rig. No tile is
// made here, since each grid receives a template to make its tiles from. Distances come from
// records under assets/battle, while colours and collider sizes are constants here.
constexpr Vec2 kWalkableFloor{10, 17};
// Reaches past every camera pose, so that each ray and each stray shot meets the floor.
constexpr float kSolidFloorSide = 120;
constexpr float kPlayerGridZ = -4;
constexpr float kTileSide = 0.94f;
constexpr Colour kPlayerTile = Colour::Hex(0xE4F4FF, 0.8f), kEnemyTile = Colour::Hex(0xFFB4A8, 0.7f),
                 kLitTile = Colour::Hex(0xFFD23C);

// A flat collider whose top lies at the object's height.
void AddSlab(SceneObject& object, int layer, float side) {
  // The centre sits half a thickness below the object: 0.5 thick and centred at -0.25, the box
  // spans -0.5 to 0.
  constexpr float kThickness = 0.5f;
  object.layer = layer;
  object.Add<Collider>(BoxShape{{side, kThickness, side}}, Vec3(0, -kThickness / 2, 0));
}

SceneObject& AddTileLook(SceneObject& tile, std::string name, Colour colour) {
  SceneObject& look = tile.AddChild(std::move(name));
  look.Add<Decal>(SpriteName("tile"), Vec2(kTileSide)).material.tint = colour;
  return look;
}

Template TileTemplate(Colour colour) {
  // Captures the colour by value, because the template is used after this function has returned.
  return {"Tile", [colour](SceneObject& object) {
            object.tag = "Tile";
            // The collider takes its side from the grid spacing, not from kTileSide, so resizing
            // the picture does not change where a ray hits.
            AddSlab(object, Global::GridsLayer, Global::gridSpacing);
            auto& tile = object.Add<GridElement>();
            tile.defaultLook = AddTileLook(object, "Default", colour);
            tile.selectedLook = AddTileLook(object, "Selected", kLitTile);
            // Comes after both looks are assigned, so that the state is set on a complete tile.
            tile.SetState(TileState::Empty);
          }};
}

SceneObject& AddGrid(SceneObject& area, bool isPlayers, const FightAreaSettings& settings) {
  SceneObject& object = area.AddChild(isPlayers ? "PlayerGrid" : "EnemyGrid", {0, 0, isPlayers ? kPlayerGridZ : 0});
  // The enemy grid is turned half a circle about the up axis, so the two grids face each other and
  // their local forward directions are opposite.
  object.SetLocalRotation(AngleAxis(isPlayers ? 0 : 180, kUp));
  auto& grid = object.Add<GridManager>();
  grid.isPlayers = isPlayers;
  grid.tilePrefab = TileTemplate(isPlayers ? kPlayerTile : kEnemyTile);
  grid.previewHeight = settings.previewHeight;
  return object;
}

void AddFightArea(SceneObject& gameArea) {
  const auto& settings = Assets::Load<FightAreaSettings>("battle/fight_area.json");
  SceneObject& object = gameArea.AddChild("FightArea");
  auto& area = object.Add<FightArea>();
  area.distanceBetweenGrids = settings.distanceBetweenGrids;
  area.bossDistanceFromPlayerGrid = settings.bossDistanceFromPlayerGrid;
  // Just under the tiles, so that a held unit follows the finger off the grid too.
  AddSlab(AddGrid(object, true, settings).AddChild("CarryPlane"), Global::GridsLayer, kSolidFloorSide);
  AddGrid(object, false, settings);
}

}  // namespace

void Read(const Data& data, FightAreaSettings& settings) {
  // All three keys go through Required, so the zeros in the struct are starting values and not
  // fallbacks.
  data.Required("distanceBetweenGrids", settings.distanceBetweenGrids);
  data.Required("bossDistanceFromPlayerGrid", settings.bossDistanceFromPlayerGrid);
  data.Required("previewHeight", settings.previewHeight);
}

void BuildBattleManagers(MasterManager& master) {
  SceneObject& root = master.Owner().AddChild("Battle");
  master.armyManager = root.Add<ArmyManager>();
  // The component has to exist before its record is read, because the reading fills it in place.
  Assets::ReadKeptInto("battle/army.json", *master.armyManager);
  master.battleManager = root.Add<BattleManager>();
  Assets::ReadKeptInto("battle/flow.json", *master.battleManager);
  master.inputManager = root.Add<InputManager>();
  master.inputManager->cursorTilePrefab = PictureTileTemplate();
  master.inputManager->infoPrefab = HeldUnitLabelTemplate();
  master.inputManager->infoHeightOffset = 200;

  // The pools are not stored in the master as the managers above are; each just gets a child
  // object of its own.
  root.AddChild("AnimalPool").Add<AnimalPool>();
  root.AddChild("ProjectilePool").Add<ProjectilePool>();
  root.AddChild("FXMaster").Add<FXMaster>();
}

Camera& BuildBattlefield(SceneObject& gameArea) {
  SceneObject& floor = gameArea.AddChild("Floor");
  floor.Add<NavMesh>(kWalkableFloor);
  AddSlab(floor, Global::GroundLayer, kSolidFloorSide);
  AddFightArea(gameArea);

  SceneObject& rig = gameArea.AddChild("CameraRig");
  // The rig carries the behaviour and its child the Camera, so whatever moves the rig takes the
  // camera along.
  Assets::ReadKeptInto("battle/camera.json", rig.Add<BattlefieldCamera>());
  return rig.AddChild("Camera").Add<Camera>();
}

}  // namespace game
