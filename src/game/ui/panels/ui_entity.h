// What panels and popups share: they are shown and hidden by switching the components below them, never their object.
#pragma once

#include <string_view>
#include <vector>

#include "game/prelude.h"

namespace game {

// The states of every panel's, popup's and the darkener's animator.
namespace ui_state {
inline constexpr std::string_view kOn = "On", kOnIdle = "OnIdle", kOff = "Off", kOffIdle = "OffIdle";
}

// A builder puts a Canvas, a GraphicRaycaster and an Animator on the entity's own object. The animator runs on unscaled
// time and has the four states above, "OffIdle" first; "On" must have `next` "OnIdle" and "Off" must have `next`
// "OffIdle", or no transition ever completes. Never put one entity below another.
//
// Scripts that are active and enabled below it at set-up are disabled while it is hidden, so they start when it is
// first shown. Scripts that are inactive then, or cloned later, keep running.
class UIEntity : public Component {
 public:
  // Activated and deactivated with the entity's elements.
  std::vector<Ref<SceneObject>> objectToggles;

  // On, or turning on. It takes no taps otherwise.
  bool IsActive() const { return isActive_; }
  // Drawn: active, or still playing "Off".
  bool IsShowing() const { return isShowing_; }
  // On, with its "On" animation over.
  bool IsFullyShown() const;

  // Once, by the entity's manager, before the first transition.
  void InitEntity();

 protected:
  void Show();
  // It stays drawn until ToggleEntityElements(false).
  void BeginHiding();
  void ToggleEntityElements(bool isActive);
  Animator& EntityAnimator() const;
  // The animator has left "On" or "Off", by finishing it or by being interrupted.
  virtual void OnTransitionStateExit(std::string_view state) = 0;

 private:
  void CheckForRequiredCacheComponenets();
  void AssignAllEntityToggles();

  Ref<Animator> entityAnimator_;
  std::vector<Ref<Component>> allAnimators_, allLayouts_, allSubCanvases_, allGraphicRaycasters_, allScrolls_,
      allBehaviours_;
  std::vector<Ref<ParticleSystem>> allPFX_;
  bool isActive_ = false, isShowing_ = false;
};

}  // namespace game
