// Plays and stops particle systems by their objects' names, for clip events to call.
#pragma once

#include "game/prelude.h"

namespace game {

class PlayParticleEffect : public Component {
 public:
  std::vector<Ref<ParticleSystem>> targets;

  void PlayEffect(std::string_view pfxName);
  void StopEffect(std::string_view pfxName);
  void PlayAll();
  void StopAll();
};

}  // namespace game
