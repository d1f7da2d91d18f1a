// Plays an "in" or an "out" state on a list of animators.
#include "game/art/play_animation.h"

#include "engine/animation/animator.h"

namespace game {

void PlayAnimation::Play(int id, std::string_view state) {
  if (id < 0 || id >= std::ssize(animators)) return;
  if (const Ref<Animator>& animator = animators[id]; animator && animator->Owner().ActiveSelf()) animator->Play(state);
}

void PlayAnimation::PlayAll(std::string_view state) {
  for (int id = 0; id < std::ssize(animators); ++id) Play(id, state);
}

}  // namespace game
