// Plays an "in" or an "out" state on a list of animators, for buttons and clip events to call.
#pragma once

#include <string>
#include <vector>

#include "game/prelude.h"

namespace game {

class PlayAnimation : public Component {
 public:
  std::string inString, outString;
  // Those that are gone or switched off are skipped; by the calls for all, also those under a hidden parent.
  std::vector<Ref<Animator>> animators;

  void PlayAnimIn(int id) { Play(id, inString); }
  void PlayAnimOut(int id) { Play(id, outString); }
  void PlayAllAnimIn() { PlayAll(inString); }
  void PlayAllAnimOut() { PlayAll(outString); }

 private:
  void Play(int id, std::string_view state);
  void PlayAll(std::string_view state);
};

}  // namespace game
