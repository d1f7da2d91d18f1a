// What panels and popups share.
#include "game/ui/panels/ui_entity.h"

#include "engine/animation/animator.h"
#include "engine/canvas/canvas.h"
#include "engine/canvas/layout_group.h"
#include "engine/canvas/scroll_view.h"
#include "engine/render/particle_system.h"
#include "game/ui/panels/panel_manager_extensions.h"

namespace game {
namespace {

// Shows and hides an entity by switching lists of components that are gathered once, at set-up.
// InitEntity checks the required components, fills the lists and listens to the entity's animator.
// Show enables everything at once, whereas hiding takes two steps: BeginHiding stops the taps, and
// ToggleEntityElements(false) switches off the rest when the derived class finds the animation
// over. List entries that have become null are dropped during the next switch.
template <class T>
Ref<T> Require(const SceneObject& object, std::string_view what) {
  const Ref<T> found = object.Get<T>();
  if (!found) throw std::logic_error(fmt::format("Could not find {} component on '{}'", what, object.name));
  return found;
}

using Components = std::vector<Ref<Component>>;

template <class T>
Components FindAll(SceneObject& object) {
  const auto found = object.GetAllInChildren<T>(Search::IncludeInactive);
  return {found.begin(), found.end()};
}

template <class T>
Components FindEnabled(SceneObject& object) {
  Components enabled;
  for (const auto& found : object.GetAllInChildren<T>()) {
    if (found->IsEnabled()) enabled.emplace_back(found);
  }
  return enabled;
}

// From the last to the first, so that a screen wakes after the widgets below it.
void SetAllEnabled(Components& components, bool enabled) {
  for (std::size_t i = components.size(); i-- > 0;) {
    if (components[i]) {
      components[i]->SetEnabled(enabled);
    } else {
      PanelManagerExtensions::QuickRemove(components, i);
    }
  }
}

}  // namespace

bool UIEntity::IsFullyShown() const { return isActive_ && entityAnimator_->CurrentState() == ui_state::kOnIdle; }

void UIEntity::InitEntity() {
  // Comes first, because it sets the entityAnimator_ that the subscription below dereferences.
  CheckForRequiredCacheComponenets();
  AssignAllEntityToggles();
  // When "Off" ends in "OffIdle", the reported and the current state differ, so the hook runs.
  // Exits on layers other than 0 never reach it.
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
  allAnimators_ = FindAll<Animator>(Owner());
  allScrolls_ = FindAll<ScrollView>(Owner());
  allSubCanvases_ = FindAll<Canvas>(Owner());
  allGraphicRaycasters_ = FindAll<GraphicRaycaster>(Owner());
  allPFX_ = Owner().GetAllInChildren<ParticleSystem>();
  // Layouts and scripts that are off at set-up stay out of their lists, or the first Show would
  // turn them on. The lists above take disabled components too, so Show enables those.
  allLayouts_ = FindEnabled<LayoutGroup>(Owner());
  allBehaviours_ = FindEnabled<Component>(Owner());
  std::erase_if(allBehaviours_, [](const auto& component) { return !component->IsScript(); });
}

Animator& UIEntity::EntityAnimator() const { return *entityAnimator_; }

void UIEntity::Show() {
  isActive_ = true;
  ToggleEntityElements(true);
}

// The flag changes before the animator does, which is why IsFullyShown tests both.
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
  for (Components* list :
       {&allAnimators_, &allLayouts_, &allSubCanvases_, &allGraphicRaycasters_, &allScrolls_, &allBehaviours_}) {
    SetAllEnabled(*list, isActive);
  }
  // Unlike the lists, these are not checked for null, so each object must exist whenever the
  // entity is toggled.
  for (const auto& object : objectToggles) object->SetActive(isActive);
}

}  // namespace game
