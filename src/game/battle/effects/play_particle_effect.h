// Plays and stops particle systems by their objects' names, for clip events to call.
#pragma once

#include "engine/render/particle_system.h"
#include "game/prelude.h"

namespace game {

class PlayParticleEffect : public Component {
 public:
  std::vector<Ref<ParticleSystem>> targets;

  void PlayEffect(std::string_view pfxName) { Apply(&ParticleSystem::Play, pfxName); }
  void StopEffect(std::string_view pfxName) { Apply(&ParticleSystem::Stop, pfxName); }
  void PlayAll() { Apply(&ParticleSystem::Play, {}); }
  void StopAll() { Apply(&ParticleSystem::Stop, {}); }

 private:
  void Apply(void (ParticleSystem::*operation)(), std::optional<std::string_view> name) {
    for (const auto& target : targets) {
      if (target && (!name || target->Owner().name == name)) std::invoke(operation, *target);
    }
  }
};

}  // namespace game
