// One fighting figure: the base of every unit kind. It acts once per fixed step, and its hits land on clip events.
#pragma once

#include <map>
#include <optional>
#include <set>
#include <string>
#include <vector>

#include "game/battle/catalogue/animal_enums.h"
#include "game/battle/catalogue/animal_stats.h"
#include "game/battle/figures/figure_enums.h"

namespace game {

class AnimalFXController;
class AnimalMeshContainer;
class AnimalPrefabContainer;
class AnimalShadow;
class AnimalStatModifier;
class AnimationEventRelay;
struct VisualSettings;

// The parts of its template that a figure takes over when it is created.
class ToyReferences : public Component {
 public:
  Ref<SceneObject> designContainer;
  Ref<AnimalStatModifier> statModifier;
  Ref<AnimalPrefabContainer> prefabContainer;
  Ref<Collider> collisionCollider;
};

// The triggers and the bools that a figure's class sets on its clips. A unit file may give moves to these only: the
// animator takes any name, so a misspelt one would leave its move unplayed.
struct ClipNames {
  std::vector<std::string_view> triggers, poses;

  ClipNames AndTrigger(std::string_view name) && {
    triggers.push_back(name);
    return std::move(*this);
  }
  ClipNames AndPose(std::string_view name) && {
    poses.push_back(name);
    return std::move(*this);
  }
};

class Animal : public Component {
 public:
  using List = std::vector<Ref<Animal>>;

  AnimalStats stats;
  // Names the visual's model under assets/models/toys/.
  std::string meshContainerNameBase;
  std::shared_ptr<const VisualSettings> visual;
  bool destroyAtEOR = false;
  // Where a boss's coin effect is sent.
  Vec3 coinMovePosition{-20, 0, 20};
  // Holds the visual. It is scaled by rank, and lifted by jumps while the figure itself stays on the ground.
  Ref<SceneObject> designContainer;
  Ref<AnimalStatModifier> statModifier;
  Ref<AnimalFXController> fxController;
  Ref<AnimalPrefabContainer> prefabContainer;
  Ref<Collider> collisionCollider;

  // From the catalogue, at set-up.
  Animals animalEnum{};
  int rankPerkUnlockedAt = 0;

  bool isPlayer = false;
  bool isMenuAnimal = false;
  float health = 0, maxHealth = 0;
  float damage = 0;

  // The figures that are under ground just now.
  static List& DiggingAnimals();

  // Life (animal.cpp).

  // Takes a kind's own values from the "perk" section of its unit file, once the template's tree is built.
  virtual void Configure(const Data& /*perk*/) {}
  void InitialiseAnimal(int id, AnimalPrefabContainer& container);
  void Bossify();
  // For every placement: the stats of the group's rank, standing still with agent and collider off.
  void ResetAnimal(bool player, bool menuAnimal);
  // Starts a battle; timed perks begin here.
  virtual void Activate() { Activate(false); }
  void Activate(bool menuAnimal);
  virtual void Deactivate();
  void Pause(bool paused);
  void ChangePosition(Vec3 position);
  // The only way in which states change. Exit and entry work run even when the state stays the same.
  void SetCurrentState(AnimalStates newState);

  AnimalPrefabContainer& PrefabContainer();
  int Rank() const;
  bool IsBoss() const;
  Vec3 Position() const { return Owner().Position(); }
  float DistanceTo(const Animal& other) const { return glm::distance(Position(), other.Position()); }
  int CurrentHP() const { return ToInt(health); }
  int CurrentMaxHP() const { return ToInt(maxHealth); }
  bool Dead() const { return dead_; }
  // Whether it acts in the fixed step: not while placed, paused or after the battle.
  bool IsActive() const { return active_; }
  bool DestroyAtEOR() const { return destroyAtEOR; }
  AnimalStates CurrentState() const { return currentState_; }
  bool IsGettingKnockedBack() const { return currentState_ == AnimalStates::GettingKnockedBack; }
  bool IsStunned() const { return currentState_ == AnimalStates::Stunned; }
  bool IsUsingSpecial() const { return currentState_ == AnimalStates::UsingSpecial; }
  bool IsPoisoned() const { return poisonTimer_ > 0; }
  AnimalWeights WeightClass() const { return weightClass_; }
  AnimalTypes AnimalType() const { return animalType_; }
  float AnimalRadius() const;
  virtual Vec3 AnimalExtents() const { return extents_; }

  // For the group's rank, or for an index, which is a rank - 1.
  float GetMaxHealth() const { return GetMaxHealth(Rank() - 1); }
  float GetAttack() const { return GetAttack(Rank() - 1); }
  float GetAttackSpeed() const { return GetAttackSpeed(Rank() - 1); }
  float GetMoveSpeed() const { return GetMoveSpeed(Rank() - 1); }
  float GetMaxHealth(int index) const { return stats.baseHealths.at(index); }
  float GetAttack(int index) const { return stats.baseDamages.at(index); }
  float GetAttackSpeed(int index) const { return stats.baseAttackSpeeds.at(index); }
  float GetMoveSpeed(int index) const { return stats.baseMoveSpeeds.at(index); }

  // Targets (animal_movement.cpp).

  const Ref<Animal>& TargetAnimal() const { return targetAnimal_; }
  // Changes whom the figure hits. It goes on walking to the target of its last search.
  void SetTargetAnimal(const Ref<Animal>& newTarget) { targetAnimal_ = newTarget; }
  bool Targetable() const { return targetable_; }
  void SetTargetable(bool targetable) { targetable_ = targetable; }
  // Searches anew if the target is gone or untargetable.
  void CheckForTarget();
  void ForceCheckForNewTarget() { GetTarget(); }

  // Combat (animal_combat.cpp).

  // The basic hit.
  virtual void Attack();
  // Kinds replace this to dodge or react.
  virtual void Damage(float amount, const Ref<Animal>& aggressor, AnimalTypes damageType);
  // Tells whether the hit killed.
  virtual bool DamageFinalHit(float amount, const Ref<Animal>& aggressor, AnimalTypes damageType);
  void DelayDamage(float amount, const Ref<Animal>& aggressor, AnimalTypes damageType, float delay);
  virtual void Die();
  void DieImmedietly() { Die(); }
  void HealBackToFull() { health = maxHealth; }
  void HealPercentageOfFullHealth(float healPercentage) { Heal(maxHealth * healPercentage); }
  // Applies the battle's current damage nerf to an enemy.
  void UpdateDamage();
  float GetModifiedAttackDamage() const;
  float GetModifiedAttackSpeed() const;

  bool CanUsePerk() const;
  static float ModifiedChanceForPerk(float chance) { return Clamp01(chance); }
  // Counts one perk use for the missions; a kind adds its perk.
  virtual void UseSpecial();
  void StartUseSpecialRepeating(float time);

  // Status effects (animal_status.cpp).

  void Stun(float stunLength);
  void StunWithDelay(float stunLength, float delay);
  // With a curve of height over the fraction travelled, the figure leaves the ground.
  void KnockBack(Vec3 direction, float distance, float speed, std::optional<Curve> yPosAnimCurve = {});
  void Poison(float poisonLength);
  void SetBuff(ModifiableAnimalStats statType, float buffAmount, float buffLength);
  void SetDebuff(ModifiableAnimalStats statType, float debuffAmount, float debuffLength);

  // Looks (animal_visuals.cpp).

  // Installs the visual for the rank.
  virtual void SetRank(int rank);
  void SetMeshContainer(const Template& source);
  const Ref<AnimalMeshContainer>& MeshContainer() const { return meshContainer_; }
  const Ref<AnimalMeshContainer>& GetCurrentMeshContainer() const { return meshContainer_; }
  virtual Ref<ModelRenderer> BodyRenderer() const;
  virtual const std::vector<Ref<ModelRenderer>>& MaterialTargets() const { return materialTargets_; }
  void UpdateMaterial();
  void UpdateSheen(float value) { SetMaterialFloat("_SheenVal", value); }
  void UpdateStealth(float value) { SetMaterialFloat("_Stealth", value); }
  void StopSheening();
  void SetScale(float x, float y, float z) { designContainer->SetLocalScale({x, y, z}); }
  float GetDesignContainerScale() const { return designContainer ? designContainer->LocalScale().x : 1; }
  void GoToPreviewPose(int swarmIndex);
  const EnumArray<PfxPivots, Ref<SceneObject>>& PfxPivotObjects() const;

  void PlayWalkingPFX() { ToggleFX(AnimalPFX::Walk, true); }
  void PlayAttackPFX() { ToggleFX(AnimalPFX::Attack, true); }
  void PlayPlacePFX() { ToggleFX(AnimalPFX::Place, true); }
  void PlayMergePFX() { ToggleFX(AnimalPFX::Merge, true); }
  void PlayTauntPFX() { ToggleFX(AnimalPFX::Taunt, true); }
  void PlayCharmPFX();
  void PlayDeathPFX();
  void PlayCoinPFX();
  void TriggerCelebration() { SetTrigger("Celebrate"); }
  // The pose that several kinds hold while winding up a perk.
  static constexpr std::string_view kChargingPose = "Charging";

  // Once the perk is read, so that names it chooses count too.
  virtual ClipNames UsedClipNames() const { return {{"Attack", "Celebrate"}, {"Active", "Striding", "Walking"}}; }
  // By class, each trigger and pose of its list that a figure has set in this run: a name on a list that its class
  // never sets would let a unit file give that name a move that is never played. Kept only while rules are checked.
  static const std::map<std::string, std::set<std::string, std::less<>>, std::less<>>& ClipNamesSet();
  // `speed` is in units per frame, times the curve over the seconds fallen.
  void StartBossDrop(float height, float speed, const Curve& curve);

  void OnCreate() override;
  void OnEnable() override;
  void FixedUpdate() override;
  void Prefetch() const override;
  void OnDisable() override;
  void OnDestroy() override;

 protected:
  virtual void GetReferences();
  // Called with every new visual, so that a kind can bind its perk to the relay.
  virtual void SubscribeAbility() {}
  virtual void GetTarget();
  virtual Ref<Animal> FindTarget();
  // Whether a new target out of reach leaves the state as it is, instead of sending the figure walking.
  virtual bool KeepsStateOnRetarget() const { return false; }
  // With no enemy left: ends the battle and idles, unless this is a menu figure.
  virtual void OnNoTarget();
  virtual void Move();
  virtual void LookUpdate();
  virtual void StartAttack() { SetTrigger("Attack"); }
  // The work of each step in the state UsingSpecial.
  virtual void UpdateSpecial() {}
  // Runs at every exit from UsingSpecial, whether the special finished or was cut short.
  virtual void OnSpecialEnded() {}
  // A kind's own work when its object is switched off. The base hides the perk's effect objects.
  virtual void CleanUp();
  virtual bool CanBeKnockedBack() const;
  virtual void UpdateKnockBack();

  // Snapshots of the live lists.
  List Enemies() const;
  List Friendlies() const;
  // Those strictly nearer than the radius.
  List Within(float radius, List figures) const;
  // The first of the nearest enemies, among those that pass the test if there is one.
  Ref<Animal> NearestEnemy(bool (*accepts)(const Animal&) = nullptr) const;
  // Alive, in a battle with enemies left. Unlike IsActive it holds through a pause, so timed perks go on afterwards.
  bool IsFighting() const;
  // Whether a perk's own timers advance in this frame.
  bool PerkTimerRuns() const { return active_ && CanUsePerk() && IsFighting(); }
  // If the perk is allowed, draws against the chance. The strict form loses on a draw equal to it.
  bool RollPerk(float chance) const { return CanUsePerk() && Random().Value() <= ModifiedChanceForPerk(chance); }
  bool RollPerkStrictly(float chance) const { return CanUsePerk() && Random().Value() < ModifiedChanceForPerk(chance); }
  // Has the relay's perk event call the action.
  void BindPerk(Action action);
  // Makes the effect object that the key describes: { "effect": "perks/Rush", "pivot": "Walk" }. None without the key.
  Ref<SceneObject> AddPerkEffect(const Data& perk, std::string_view key);
  // If the perk is allowed, uses it once after a random delay.
  void UseSpecialAfter(float minDelay, float maxDelay);
  // A run at the target: the start, and a step that tells whether the target is within the reach.
  void StartRush(float speed);
  bool RushAtTarget(float reach);
  // A melee hit from this figure.
  void Hit(Animal& victim, float amount) { victim.Damage(amount, this, AnimalTypes::Meelee); }
  // Knocks the victim back as far as the two weight classes say.
  void Shove(Animal& victim, Vec3 direction) const;
  void Heal(float amount) { health = std::clamp(health + amount, 0.f, maxHealth); }
  void PlayMeleeSound() const;
  void ToggleFX(AnimalPFX slot, bool on);
  // Each name must be on the class's UsedClipNames: one that is not is reported as a fault, so that play proves the
  // lists by which the unit files are checked.
  void SetTrigger(std::string_view name);
  void SetBool(std::string_view name, bool value);
  void SetUpAnimator();
  // Lifts the visual to a world height and puts it down again. Its shadow stays on the ground.
  void SetBodyHeight(float height);
  void LandBody();

  Ref<NavAgent> agent_;
  Ref<Animal> targetAnimal_;
  // Where the figure is heading, and its reach against the target of its last search.
  Vec3 targetPosition_;
  float targetAttackRange_ = 0;
  float targetSelectionRange_ = 0;
  float moveSpeed_ = 0;
  bool canAttackAnyFacing_ = false;

  // From the visual.
  Ref<AnimalMeshContainer> meshContainer_;
  Ref<Animator> animalAnimator_;
  Ref<AnimationEventRelay> animationEventRelay_;
  Ref<SceneObject> crown_;
  Ref<AnimalShadow> shadow_;

 private:
  struct Knockback {
    Vec3 direction;
    float targetDistance = 0, distance = 0, speed = 0, originalHeight = 0;
    std::optional<Curve> heightCurve;
  };

  void CheckClipName(std::string_view name, bool pose);
  void ScaleEnemyStats();
  void ClearStatusEffects();
  void PauseCheck();
  void SetActing(bool acting);
  void Act();
  void LeaveState();
  void EnterState();
  void ReleaseEffects();

  bool IsLedAstray() const;
  void UpdateTargetPosition();
  void Wander();
  void EdgeRoundBoss();
  void ApplyMoveSpeedModifiers();
  void UpdateLineOfSight();
  void UpdateAttackTimer();
  void SetStriding(bool striding);

  bool IsImmune() const;
  void RewardKill();
  Routine DamageAfter(float amount, Ref<Animal> aggressor, AnimalTypes damageType, float delay);
  Routine UseSpecialRepeating(float time);
  Routine DelayedSpecial(float delay);

  void UpdateStun();
  void UpdatePoison();
  Routine StunAfter(float stunLength, float delay);

  Template GetMeshContainer(int rank) const;
  void SetMaterialFloat(std::string_view property, float value);
  void ToggleFXOrWarn(AnimalPFX slot, bool on);
  Routine ShowCharm();
  Routine SendCoinsAway(Ref<SceneObject> coins);
  Routine BossDrop(float height, float speed, Curve curve);

  AnimalStates currentState_ = AnimalStates::Idle;
  AnimalWeights weightClass_{};
  AnimalTypes animalType_{};
  int blendIndex_ = 0;
  Vec3 extents_;
  bool active_ = false, dead_ = false, targetable_ = false, striding_ = false;
  // Taken at the first name set, when the perk has long been read.
  std::optional<ClipNames> clipNames_;
  // Whether this figure has recorded each name yet, by place in the list, triggers first. Rule checks only.
  std::vector<bool> clipNamesSet_;
  bool clipNameReported_ = false;

  // The target of the last search, which the figure walks to.
  Ref<Animal> searchedTarget_;
  bool canSeeTarget_ = false, facingTarget_ = false;
  float targetLookUpdateTimer_ = 0, lookUpdateInterval_ = 0;
  float wanderTimer_ = 0;

  // An enemy's damage before the nerf.
  float uneditedDamage_ = 0;
  float attackSpeed_ = 0, attackTimer_ = 0;
  RoutineHandle useSpecialRoutine_;

  Knockback knockback_;
  float stunTimer_ = 0, currentStunLength_ = 0;
  // Seconds since the last one ended.
  float knockbackImmunity_ = 0, stunImmunity_ = 0;
  float poisonTimer_ = 0;
  double lastPoisonUpdateTime_ = 0;

  std::vector<Ref<ModelRenderer>> materialTargets_;
  std::vector<Ref<SceneObject>> perkEffects_;
};

}  // namespace game
