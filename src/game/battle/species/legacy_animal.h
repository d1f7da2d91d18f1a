// The base of the older species. Such a figure is one complete model in its template: it looks the same at every rank,
// has no mesh container, and its clips call its operations by name instead of through a relay.
#pragma once

#include "engine/animation/animator.h"
#include "game/art/sound_names.h"
#include "game/battle/figures/animal_mesh_container.h"
#include "game/battle/figures/animal_ranged.h"

namespace game {

// What a legacy figure has in place of a mesh container.
class LegacyModel {
 public:
  Ref<ModelRenderer> bodySkinnedRenderer;
  std::vector<Ref<ModelRenderer>> materialSkinnedTargets;

 protected:
  // Below the figure's design container. Gives the model's root, which has the animator.
  SceneObject& BuildModel(const Animal& figure);
  Vec3 BodyExtents() const;
};

// `Twin` is the class whose behaviour the species has; a species states only where it differs.
template <class Twin>
class Legacy : public Twin, public LegacyModel {
 public:
  void Configure(const Data& perk) override {
    Twin::GetReferences();
    SceneObject& model = BuildModel(*this);
    this->shadow_ = model.GetInChildren<AnimalShadow>();
    this->animalAnimator_ = model.Get<Animator>();
    this->animalAnimator_->On("Attack", [this] { this->Attack(); });
    if (perkOperation_) this->animalAnimator_->On(perkEvent_, perkOperation_);
    Twin::Configure(perk);
    if (lackedEffect_) *lackedEffect_ = nullptr;
  }

  Vec3 AnimalExtents() const override { return BodyExtents(); }
  Ref<ModelRenderer> BodyRenderer() const override { return bodySkinnedRenderer; }
  const std::vector<Ref<ModelRenderer>>& MaterialTargets() const override { return materialSkinnedTargets; }
  void SetRank(int /*rank*/) override {}

  void OnDisable() override { keepsEffectsWhenDisabled_ ? this->CleanUp() : Twin::OnDisable(); }

 protected:
  template <class... Args>
  explicit Legacy(Args... twinArgs) : Twin(twinArgs...) {}

  // For constructors. The clip event of that name calls the operation.
  template <class Class>
  void PerkEvent(std::string name, void (Class::*operation)()) {
    perkEvent_ = std::move(name);
    perkOperation_ = [this, operation] { (static_cast<Class*>(this)->*operation)(); };
  }
  // The trigger and sound that replace the twin's.
  void PerkMove(std::string_view trigger, SoundName sound) {
    this->perkTrigger_ = trigger;
    this->perkSound_ = sound;
  }
  // An effect object of the twin's that the species never shows.
  void Lacks(Ref<SceneObject>& effect) { lackedEffect_ = &effect; }

  void GetReferences() override {}
  void OnNoTarget() override {
    Twin::OnNoTarget();
    if (idlesOnTheMenu_ && this->isMenuAnimal) this->SetCurrentState(AnimalStates::Idle);
  }

  // Stun stars, trails and the like stay on it until its next placement.
  bool keepsEffectsWhenDisabled_ = false;
  bool idlesOnTheMenu_ = false;

 private:
  std::string perkEvent_;
  Action perkOperation_;
  Ref<SceneObject>* lackedEffect_ = nullptr;
};

using LegacyAnimal = Legacy<Animal>;
using LegacyAnimal_Ranged = Legacy<Animal_Ranged>;
using LegacyAnimal_Flying = Legacy<Animal_Flying>;

// A species with no perk.
class Animal_Template : public LegacyAnimal {
 public:
  void Damage(float amount, const Ref<Animal>& aggressor, AnimalTypes /*damageType*/) override {
    Animal::Damage(amount, aggressor, AnimalTypes::Meelee);
  }
};

}  // namespace game
