// The interface's animations: entrances, idle loops and small state machines.
#pragma once

#include "engine/animation/animator_controller.h"
#include "game/ui/kit/widget.h"

namespace game::kit {

// Poses an object for a progress from 0 to 1.
using Drive = std::function<void(SceneObject&, float)>;

// A one-layer animator on unscaled time. It starts in the first state.
Animator& AddAnimator(SceneObject& object, std::vector<AnimatorState> states,
                      std::vector<AnimatorTransition> transitions = {});
// Follows a bool: `drive` glides to 1 while it is set and back to 0 while it is clear.
Animator& AddSwitchAnimator(SceneObject& object, const std::string& parameter, const Drive& drive);
// Has the states "OffIdle", "On", "OnIdle" and "Off", each also entered by the trigger of its name; `drive` gets how
// far it is shown.
Animator& AddOnOffAnimator(SceneObject& object, const Drive& drive);

// Drives.
void Fade(SceneObject& object, float alpha);
// Grows from nothing with a slight overshoot.
void PopIn(SceneObject& object, float progress);
// Swells and settles again.
void Punch(SceneObject& object, float progress);
// Drains the colour of every picture below once the amount passes a half.
void GreyOut(SceneObject& object, float amount);

AnimationClip IdleClip(Idle motion);

// The widgets that move when their panel, popup or sheet opens and closes.
class Entrances : public EngineComponent {
 public:
  void Add(SceneObject& object, Entrance entrance) { members_.emplace_back(object, entrance); }
  void Pose(float shown);

  Event<> onOpening;

 private:
  std::vector<std::pair<Ref<SceneObject>, Entrance>> members_;
  float shown_ = 0;
};

}  // namespace game::kit
