// Reads every record under assets/ as the game starts, each through the reader that the game uses for it.
#include "game/scenes/record_check.h"

#include "engine/animation/animator_controller.h"
#include "engine/audio/sound_recipe.h"
#include "engine/base/assets.h"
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
#include "game/progression/areas/area_manager.h"
#include "game/progression/areas/environment_template.h"
#include "game/progression/challenges/challenge_info.h"
#include "game/progression/levels/level_container.h"
#include "game/progression/levels/level_manager.h"
#include "game/progression/rewards/reward_settings.h"
#include "game/progression/rewards/spin_wheel_data.h"
#include "game/progression/store/store_catalogue.h"
#include "game/scenes/battlefield.h"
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

// For a component that reads its file as it is made.
template <class T>
void MakeComponent(std::string_view) {
  SceneObject probe("RecordCheck");
  probe.Add<T>();
}

void ReadCatalogue(std::string_view) { AnimalsContainer{}; }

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

// The first kind whose prefix begins a path is the one that reads it.
constexpr RecordKind kKinds[] = {
    // The platform reads these as the game launches, before the check.
    {"backend/opponents.json", nullptr},
    {"settings.json", nullptr},
    {"store/prices.json", nullptr},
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
    {"environments/idle_chest.json", Load<AnimatorController>},
    {"environments/props/", BuildProp},
    {"environments/", BuildEnvironment},
    {"levels/index.json", Load<LevelIndex>},
    {"levels/", Load<LevelContainer>},
    // Every model reads the shared palette.
    {"models/palette.json", nullptr},
    {"models/rigs/", ReadRig},
    {"models/", ReadModel},
    {"sounds/", ReadSounds},
    {"store/catalogue.json", Load<StoreCatalogue>},
    {"texts/fonts.json", Load<FontOverrides>},
    {"ui/global_icons.json", Load<GlobalIcons>},
    {"units/catalogue.json", ReadCatalogue},
    // Each unit reads a part of the defaults, which are finished once every record has been read.
    {"units/defaults.json", nullptr},
    {"units/effect_pools.json", MakeComponent<FXMaster>},
    {"units/projectiles.json", MakeComponent<ProjectilePool>},
    {"units/sheen.json", Load<SavedAnimCurve>},
    {"units/toys/", Load<AnimalUnit>},
    {"units/weights.json", Load<WeightHandler>},
};

}  // namespace

void CheckRecords() { Assets::CheckRecords(kKinds); }

}  // namespace game
