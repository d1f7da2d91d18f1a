// A figure's visual, materials and effects.
#include "engine/animation/animator.h"
#include "engine/base/data.h"
#include "engine/base/rule_checks.h"
#include "engine/base/type_name.h"
#include "engine/render/model.h"
#include "engine/render/model_renderer.h"
#include "game/battle/army/army_manager.h"
#include "game/battle/catalogue/animals_container.h"
#include "game/battle/effects/animation_event_relay.h"
#include "game/battle/effects/effect_object.h"
#include "game/battle/effects/fx_master.h"
#include "game/battle/figures/animal.h"
#include "game/battle/figures/animal_fx_controller.h"
#include "game/battle/figures/animal_mesh_container.h"
#include "game/battle/figures/animal_prefab_container.h"
#include "game/battle/figures/toy_visual.h"
#include "game/core/global.h"
#include "game/core/master_manager.h"

namespace game {
namespace {

// Builds a figure's visual for its rank and drives the parts that come with it. SetRank leads to
// SetMeshContainer, which throws away the old visual, caches the parts of the new one and then
// restores the hit event, the material and the animator's settings on them. The animation,
// material and effect methods work on these cached parts, so they depend on that order. Triggers
// and poses pass through CheckClipName before they reach the animator. Timed effects run as
// routines, started only while the figure is active in the hierarchy.
constexpr int kLocomotionLayer = 1;
constexpr double kCharmSeconds = 1;
constexpr double kCoinSeconds = 1;

}  // namespace

void Animal::SetRank(int rank) {
  // An empty template means that the model is missing, and the figure then keeps the visual it
  // has.
  if (const Template source = GetMeshContainer(rank)) SetMeshContainer(source);
}

// One model holds all mesh levels, and a level that adds nothing to it looks like the one below.
Template Animal::GetMeshContainer(int rank) const {
  // The rank plays no part in the model's name, only in the mesh level, so a missing model fails
  // for every rank.
  const std::string model = ToyModelName(meshContainerNameBase);
  if (Model::Exists(model)) return ToyVisual(model, Global::GetMeshUpgradeLevel(rank), visual);
  Log::Error("Couldn't load mesh for {0} at path {1}", prefabContainer->ID(), model);
  return {};
}

void Animal::SetMeshContainer(const Template& source) {
  if (meshContainer_) {
    meshContainer_->Owner().SetActive(false);
    meshContainer_->Owner().Destroy();
  }
  meshContainer_ = Instantiate(source, designContainer).Get<AnimalMeshContainer>();
  // These repeat references that the container holds, so they must be refilled together whenever
  // the visual is replaced. Otherwise the figure would go on using parts of the destroyed one.
  crown_ = meshContainer_->crown;
  shadow_ = meshContainer_->shadow;
  animalAnimator_ = meshContainer_->animalAnimator;
  materialTargets_ = meshContainer_->materialTargets;
  animationEventRelay_ = meshContainer_->animationEventRelay;
  meshContainer_->Init(isPlayer, Rank());

  // The relay came with the new visual, so whatever listened to the old relay has to be bound
  // again.
  animationEventRelay_->SubcribeToEvent(AnimationEventRelay::kHitEvent, Bind(*this, &Animal::Attack));
  SubscribeAbility();
  UpdateMaterial();
  if (IsBoss()) {
    // The boss's controller has to be in place before SetUpAnimator, which sets the parameters and
    // starts the idle clip on it. A boss whose unit is not found, or names no controller, keeps
    // the one its visual was built with.
    const AnimalUnit* unit = MasterManager::AnimalsContainer().GetAnimalUnit(prefabContainer->ID());
    if (unit && unit->bossAnimator) animalAnimator_->SetController(unit->bossAnimator);
  }
  SetUpAnimator();
}

// The action is bound to the current visual's relay, so it has to be bound again after
// SetMeshContainer.
void Animal::BindPerk(Action action) {
  animationEventRelay_->SubcribeToEvent(AnimationEventRelay::kPerkEvent, std::move(action));
}

// It hangs on a pivot and not on the visual, which is replaced at every placement.
Ref<SceneObject> Animal::AddPerkEffect(const Data& perk, std::string_view key) {
  if (!perk.Has(key)) return {};
  // An entry that names no pivot gets Base.
  const auto& pivot = fxController->pivots[perk[key].Get("pivot", PfxPivots::Base)];
  return perkEffects_.emplace_back(AddEffectObject(*pivot, perk[key].Get<std::string>("effect")));
}

void Animal::CleanUp() {
  // The effects are hidden but stay in the list, so each later call hides them again.
  for (const auto& effect : perkEffects_) Hide(effect);
}

void Animal::SetUpAnimator() {
  if (!animalAnimator_) return;
  striding_ = false;
  animalAnimator_->SetInteger("Blend", blendIndex_);
  animalAnimator_->SetFloat("MovementType", stats.isSlithering ? 1 : 0);
  // The random start keeps figures that are set up together from idling in step.
  animalAnimator_->Play("CH_Idle_CLP", kLocomotionLayer, Random().Value());
}

namespace {

using ClipNamesByClass = std::map<std::string, std::set<std::string, std::less<>>, std::less<>>;

}  // namespace

// One map serves the whole run. It goes from a class's name to the triggers and poses its figures
// have set, and CheckClipName fills it while rule checks are on.
const ClipNamesByClass& Animal::ClipNamesSet() { return RunState<ClipNamesByClass>(); }

void Animal::CheckClipName(std::string_view name, bool pose) {
  // The class's names are fetched at the figure's first trigger or pose and kept from then on.
  if (!clipNames_) clipNames_ = UsedClipNames();
  const auto& known = pose ? clipNames_->poses : clipNames_->triggers;
  const auto found = std::ranges::find(known, name);
  if (found == known.end()) {
    // The exchange returns the old flag and sets it, so a figure reports only its first unknown
    // name. A second one is passed over, even if it is a different name.
    if (!std::exchange(clipNameReported_, true)) {
      Log::Fault(std::logic_error(fmt::format("{} sets the {} \"{}\", which its UsedClipNames leaves out",
                                              TypeName(typeid(*this)), pose ? "pose" : "trigger", name)),
                 Owner().Path());
    }
    return;
  }
  if (!RuleChecks()) return;
  // Only a figure's first setting of each name is written down.
  const auto place = (pose ? clipNames_->triggers.size() : 0) + static_cast<std::size_t>(found - known.begin());
  // Triggers take the first places and poses follow. With 3 triggers and 2 poses, the second pose
  // gets place 3 + 1 = 4, the last of 5. The resize matters only the first time, when it adds the
  // cleared flags.
  clipNamesSet_.resize(clipNames_->triggers.size() + clipNames_->poses.size());
  if (clipNamesSet_[place]) return;
  clipNamesSet_[place] = true;
  RunState<ClipNamesByClass>()[TypeName(typeid(*this))].emplace(name);
}

void Animal::SetTrigger(std::string_view name) {
  // The check comes before the test for an animator, so a wrong name is noticed on a figure
  // without one too.
  CheckClipName(name, false);
  if (animalAnimator_) animalAnimator_->SetTrigger(name);
}

void Animal::SetBool(std::string_view name, bool value) {
  CheckClipName(name, true);
  if (animalAnimator_) animalAnimator_->SetBool(name, value);
}

Ref<ModelRenderer> Animal::BodyRenderer() const {
  return materialTargets_.empty() ? nullptr : materialTargets_.front();
}

void Animal::UpdateMaterial() {
  // With no renderers known, this call only collects them again. The material goes on when the
  // method is next called.
  if (MaterialTargets().empty()) {
    Log::Error("Toy has no renderers: {0}, recache renderers", prefabContainer->ID());
    meshContainer_->CacheRenderers();
    materialTargets_ = meshContainer_->materialTargets;
    return;
  }
  // A player's figure takes its rank's material if there is one. Any other figure takes the
  // visual's base material, and only there is the toggle set: 1 for an enemy, 0 for a player's
  // figure whose rank has no material.
  const auto rankMaterial = isPlayer ? MasterManager::ArmyManager().GetMaterialForRank(Rank()) : nullptr;
  Material material = rankMaterial ? *rankMaterial : meshContainer_ ? meshContainer_->baseMaterial : Material{};
  material.name = "tempMaterial";
  if (!rankMaterial) material.SetInt("_EnemyToggle", isPlayer ? 0 : 1);
  for (const auto& target : MaterialTargets()) {
    if (target) {
      target->material = material;
    } else {
      Log::Error("Missing renderer on toy: {0}", prefabContainer->ID());
    }
  }
}

// The value lasts until UpdateMaterial gives the renderers a new material, so it has to be set
// again after a change of rank.
void Animal::SetMaterialFloat(std::string_view property, float value) {
  for (const auto& target : MaterialTargets()) {
    if (target) target->material.SetFloat(property, value);
  }
}

void Animal::StopSheening() { prefabContainer->StopSheening(); }

void Animal::GoToPreviewPose(int swarmIndex) {
  const auto pose = meshContainer_ ? meshContainer_->GetPreviewPose(swarmIndex) : std::nullopt;
  if (!pose) return;
  Owner().SetLocalPosition(pose->position);
  Owner().SetLocalRotation(FromEuler(pose->rotation));
}

const EnumArray<PfxPivots, Ref<SceneObject>>& Animal::PfxPivotObjects() const { return fxController->pivots; }

void Animal::ToggleFX(AnimalPFX slot, bool on) {
  if (fxController) fxController->ToggleFX(slot, on);
}

void Animal::ToggleFXOrWarn(AnimalPFX slot, bool on) {
  // The call goes on after the warning, since ToggleFX itself skips a missing controller.
  if (!fxController) Log::Warning("[Animal] sharedFXController is null on animal {} ", Owner().name);
  ToggleFX(slot, on);
}

void Animal::PlayCharmPFX() {
  if (Owner().ActiveInHierarchy()) StartRoutine(ShowCharm());
}

Routine Animal::ShowCharm() {
  ToggleFXOrWarn(AnimalPFX::Charm, true);
  co_await WaitSeconds(kCharmSeconds);
  ToggleFXOrWarn(AnimalPFX::Charm, false);
}

void Animal::PlayDeathPFX() {
  if (!fxController || !fxController->pivots[PfxPivots::Death]) return;
  // Only the pivot's position is passed on, so the effect is not tied to the figure.
  FXMaster::EmitFX(fxController->GetFXType(AnimalPFX::Death), fxController->pivots[PfxPivots::Death]->Position());
}

void Animal::PlayCoinPFX() {
  if (!Owner().ActiveInHierarchy() || !fxController || !fxController->pivots[PfxPivots::Walk]) return;
  StartRoutine(
      SendCoinsAway(FXMaster::EmitFX(FXTypes::BossCoinDrop, fxController->pivots[PfxPivots::Walk]->Position())));
}

Routine Animal::SendCoinsAway(Ref<SceneObject> coins) {
  co_await WaitSeconds(kCoinSeconds);
  // The effect may be gone by the time the wait is over.
  if (coins) coins->SetPosition(coinMovePosition);
}

void Animal::StartBossDrop(float height, float speed, const Curve& curve) {
  if (Owner().ActiveInHierarchy()) StartRoutine(BossDrop(height, speed, curve));
}

void Animal::SetBodyHeight(float height) {
  const Vec3 position = designContainer->Position();
  designContainer->SetPosition({position.x, height, position.z});
  if (shadow_) shadow_->UpdatePostition(position, true);
}

void Animal::LandBody() {
  // SetBodyHeight works with a height in the world, but the landing is local: whatever offset the
  // drop has left is cleared, and the body is back at its parent's origin.
  designContainer->SetLocalPosition({});
  if (shadow_) shadow_->Owner().SetLocalPosition({});
}

// The curve is taken by value, because the routine goes on after StartBossDrop has returned and a
// reference could by then point to nothing.
Routine Animal::BossDrop(float height, float speed, Curve curve) {
  SetBodyHeight(height);
  for (float elapsed = 0; height > 0;) {
    co_await WaitOneFrame();
    elapsed += Time::Delta();
    // With a height of 10 and a speed times curve of 4, the frames give 6, 2 and 0. The lower
    // limit makes the last step end exactly on 0, which ends the loop, and the upper one keeps the
    // body from rising where the curve is negative.
    height = std::clamp(height - speed * curve.Evaluate(elapsed), 0.f, height);
    SetBodyHeight(height);
  }
  LandBody();
  PlayPlacePFX();
}

}  // namespace game
