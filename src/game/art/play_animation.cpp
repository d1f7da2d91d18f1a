// Plays an "in" or an "out" state on a list of animators.
#include "game/art/play_animation.h"

#include "engine/animation/animator.h"

namespace game {

void PlayAnimation::Play(int id, std::string_view state) {
  if (id < 0 || id >= std::ssize(animators)) return;
  if (const Ref<Animator>& animator = animators[id]; animator && animator->Owner().ActiveSelf()) animator->Play(state);
}

// Unlike a single one, these are skipped under a hidden parent as well.
void PlayAnimation::PlayAll(std::string_view state) {
  for (const Ref<Animator>& animator : animators) {
    if (animator && animator->Owner().ActiveInHierarchy()) animator->Play(state);
  }
}

}  // namespace game
