// Reads every file under assets/ as the game starts, each through the reader that the game uses for it.
#include "game/scenes/record_check.h"

#include "engine/animation/animator_controller.h"
#include "engine/audio/sound_recipe.h"
#include "engine/base/assets.h"
#include "engine/render/bitmap.h"
#include "engine/render/model.h"
#include "engine/render/particle_effect.h"
#include "game/battle/army/army_manager.h"
#include "game/battle/camera/battlefield_camera.h"
#include "game/battle/catalogue/animal_unit.h"
#include "game/battle/catalogue/animals_container.h"
#include "game/battle/effects/fx_master.h"
#include "game/battle/figures/weight_handler.h"
#include "game/battle/flow/battle_manager.h"
#include "game/battle/projectiles/projectile_pool.h"
#include "game/core/global.h"
#include "game/core/saved_anim_curve.h"
#include "game/core/variables.h"
#include "game/progression/areas/area_manager.h"
#include "game/progression/areas/environment_template.h"
#include "game/progression/challenges/challenge_info.h"
#include "game/progression/levels/level_container.h"
#include "game/progression/levels/level_manager.h"
#include "game/progression/missions/missions_stats.h"
#include "game/progression/rewards/reward_settings.h"
#include "game/progression/rewards/spin_wheel_data.h"
#include "game/progression/store/store_catalogue.h"
#include "game/scenes/battlefield.h"
#include "game/scenes/launch.h"
#include "game/ui/global_icons.h"
#include "game/ui/localisation/loc_manager.h"

namespace game {
namespace {

// The path below `folder` without ".json", as the game names such files.
std::string_view NameIn(std::string_view path, std::string_view folder) {
  path.remove_prefix(folder.size());
  path.remove_suffix(std::string_view(".json").size());
  return path;
}

// Kept for the run, as the game keeps them.
template <class Record>
void Load(std::string_view path) {
  Assets::Load<Record>(path);
}

// Off the scene, so that nothing is started or shown. The game builds its own from the same parsed file.
template <class T>
void ReadComponent(std::string_view path) {
  SceneObject probe("RecordCheck");
  Assets::ReadKeptInto(path, probe.Add<T>());
}

void ReadCatalogue(std::string_view) { AnimalsContainer::Shipped(); }

void ReadEffectPools(std::string_view) { FXMaster::ShippedPools(); }

void ReadSounds(std::string_view) { Sounds(); }

void ReadRig(std::string_view path) { Rig::Load(NameIn(path, "models/rigs/")); }

void ReadModel(std::string_view path) { Model::Load(NameIn(path, "models/")); }

void BuildProp(std::string_view path) {
  SceneObject probe("RecordCheck");
  PropTemplate(NameIn(path, "environments/props/")).build(probe);
}

void BuildEnvironment(std::string_view path) {
  SceneObject probe("RecordCheck");
  EnvironmentTemplate(NameIn(path, "environments/")).build(probe);
}

// Each unit reads a part of the defaults, which are finished once every record has been read.
void ReadInParts(std::string_view path) { Assets::ReadDataOnce(path); }

void ReadPalette(std::string_view) { Model::LoadPalette(); }

// The game keeps these for the run, so they are not read again.
void ReadVariables(std::string_view) { Variables::Init(); }

void ReadMissions(std::string_view) { MissionsStats::Initialise(); }

void ReadTexts(std::string_view) { LocManager::ShippedTable(); }

// Only its markup is checked here, as the loader will read it: the full parse and the raster, at several times the
// cost, wait until it is first shown. Whether the pictures that the code names exist is CheckNames' part.
void ReadPicture(std::string_view path) { CheckSvg(path); }

// A program is built from the two stages of one name, so each needs the other. GL compiles them when the first frame
// is drawn, which names the file it refuses; there is no context to compile them in before the title.
void ReadShader(std::string_view path) {
  // GL takes the text up to its first NUL byte, and would refuse it only for what is missing after that.
  const std::string text = Assets::ReadText(path);
  if (const auto nul = text.find('\0'); nul != text.npos) {
    throw AssetError(fmt::format("assets/{}: line {}: a NUL byte; a shader is plain text", path,
                                 1 + std::ranges::count(std::string_view(text).substr(0, nul), '\n')));
  }
  const std::string_view stem = path.substr(0, path.size() - std::string_view(".vert").size());
  const std::string other = fmt::format("{}{}", stem, path.ends_with(".vert") ? ".frag" : ".vert");
  if (!Assets::Exists(other)) throw AssetError(fmt::format("assets/{}: no {} to make a program with", path, other));
}

// The first kind that takes a path is the one that reads it. The platform's files come first, from the launch.
constexpr RecordKind kKinds[] = {
    {"art/", ReadPicture, ".svg"},
    {"battle/army.json", ReadComponent<ArmyManager>},
    {"battle/camera.json", ReadComponent<BattlefieldCamera>},
    {"battle/fight_area.json", Load<FightAreaSettings>},
    {"battle/flow.json", ReadComponent<BattleManager>},
    {"clips/moves/", Load<AnimationClip>},
    {"clips/", Load<AnimatorController>},
    {"economy/challenges.json", Load<std::vector<ChallengeInfo>>},
    {"economy/rewards.json", Load<RewardSettings>},
    {"economy/wheel.json", Load<SpinWheelData>},
    {"effects/", Load<ParticleEffect>},
    {"environments/areas.json", Load<AreaCatalogue>},
    {"environments/art/", ReadPicture, ".svg"},
    {"environments/idle_chest.json", Load<AnimatorController>},
    {"environments/props/", BuildProp},
    {"environments/", BuildEnvironment},
    {"levels/index.json", Load<LevelIndex>},
    {"levels/", Load<LevelContainer>},
    {"models/palette.json", ReadPalette},
    {"models/rigs/", ReadRig},
    {"models/", ReadModel},
    {"shaders/", ReadShader, ".vert"},
    {"shaders/", ReadShader, ".frag"},
    {"sounds/", ReadSounds},
    {"sprites/", ReadPicture, ".svg"},
    {"store/catalogue.json", Load<StoreCatalogue>},
    {"tables/Missions.tsv", ReadMissions},
    {"tables/Variables.tsv", ReadVariables},
    {"texts/Loc_Strings.tsv", ReadTexts},
    {"texts/fonts.json", Load<FontOverrides>},
    {"ui/global_icons.json", Load<GlobalIcons>},
    {"units/catalogue.json", ReadCatalogue},
    {"units/defaults.json", ReadInParts},
    {"units/effect_pools.json", ReadEffectPools},
    {"units/projectiles.json", Load<ProjectileRecipes>},
    {"units/sheen.json", Load<SavedAnimCurve>},
    {"units/toys/", Load<AnimalUnit>},
    {"units/weights.json", Load<WeightHandler>},
};

std::vector<RecordKind> Kinds() {
  std::vector<RecordKind> kinds(PlatformFiles().begin(), PlatformFiles().end());
  kinds.insert(kinds.end(), std::begin(kKinds), std::end(kKinds));
  return kinds;
}

}  // namespace

void CheckRecords() { Assets::CheckRecords(Kinds()); }

void CheckRecord(std::string_view path) {
  const std::vector<RecordKind> kinds = Kinds();
  const auto kind = std::ranges::find_if(kinds, [&](const RecordKind& each) { return each.Takes(path); });
  if (kind == kinds.end()) throw AssetError(fmt::format("assets/{}: no reader takes this file", path));
  kind->read(path);
}

}  // namespace game
