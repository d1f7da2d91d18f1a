// What panels and popups share.
#include "game/ui/panels/ui_entity.h"

#include "engine/animation/animator.h"
#include "engine/canvas/canvas.h"
#include "engine/canvas/layout_group.h"
#include "engine/canvas/scroll_view.h"
#include "engine/render/particle_system.h"

namespace game {
namespace {

template <class T>
Ref<T> Require(const SceneObject& object, std::string_view what) {
  const Ref<T> found = object.Get<T>();
  if (!found) throw std::logic_error(fmt::format("Could not find {} component on '{}'", what, object.name));
  return found;
}

template <class T>
void AppendAll(std::vector<Ref<Component>>& list, SceneObject& object) {
  for (const auto& found : object.GetAllInChildren<T>(Search::IncludeInactive)) list.emplace_back(found);
}

void SetAllEnabled(std::vector<Ref<Component>>& components, bool enabled) {
  std::erase(components, nullptr);
  for (const auto& component : components) {
    if (component) component->SetEnabled(enabled);
  }
}

}  // namespace

bool UIEntity::IsFullyShown() const { return isActive_ && entityAnimator_->CurrentState() == ui_state::kOnIdle; }

void UIEntity::InitEntity() {
  CheckForRequiredCacheComponenets();
  AssignAllEntityToggles();
  entityAnimator_->onStateExit.Subscribe(this, [this](const std::string& state, int layer) {
    // An exit is reported a little later; by then the state may have been entered anew.
    if (layer == 0 && state != entityAnimator_->CurrentState()) OnTransitionStateExit(state);
  });
  Owner().SetActive(true);
}

void UIEntity::CheckForRequiredCacheComponenets() {
  Require<Canvas>(Owner(), "Canvas");
  Require<GraphicRaycaster>(Owner(), "Graphic Raycaster");
  entityAnimator_ = Require<Animator>(Owner(), "Animator");
}

void UIEntity::AssignAllEntityToggles() {
  AppendAll<GraphicRaycaster>(allGraphicRaycasters_, Owner());
  allPFX_ = Owner().GetAllInChildren<ParticleSystem>();

  AppendAll<Animator>(switched_, Owner());
  for (const auto& layout : Owner().GetAllInChildren<LayoutGroup>()) {
    if (layout->IsEnabled()) switched_.emplace_back(layout);
  }
  AppendAll<Canvas>(switched_, Owner());
  AppendAll<ScrollView>(switched_, Owner());
  for (const auto& component : Owner().GetAllInChildren<Component>()) {
    if (component->IsScript() && component->IsEnabled()) switched_.push_back(component);
  }
}

Animator& UIEntity::EntityAnimator() const { return *entityAnimator_; }

void UIEntity::Show() {
  isActive_ = true;
  ToggleEntityElements(true);
}

void UIEntity::BeginHiding() {
  isActive_ = false;
  SetAllEnabled(allGraphicRaycasters_, false);
}

void UIEntity::ToggleEntityElements(bool isActive) {
  isShowing_ = isActive;
  std::erase(allPFX_, nullptr);
  for (const auto& particles : allPFX_) {
    if (!isActive) particles->Clear();
    particles->SetEmission(isActive);
  }
  SetAllEnabled(allGraphicRaycasters_, isActive);
  SetAllEnabled(switched_, isActive);
  for (const auto& object : objectToggles) object->SetActive(isActive);
}

}  // namespace game
