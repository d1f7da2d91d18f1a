// A piece of behaviour on a scene object.
#pragma once

#include <cstdint>

#include "engine/base/log.h"
#include "engine/base/ref.h"
#include "engine/scene/routine.h"

namespace engine {

class SceneObject;

class Component : public Tracked {
 public:
  // Not yet valid in the constructor; use OnCreate.
  SceneObject& Owner() const { return *owner_; }

  // The component's own switch, separate from its object's.
  bool IsEnabled() const { return enabled_; }
  void SetEnabled(bool enabled);
  // Between OnEnable and OnDisable: enabled, on an object that is active in the hierarchy.
  bool IsRunning() const { return running_; }

  // Removes this component at the end of the frame.
  void Destroy();

  // The first step runs inside the call. The routine survives a disabled component and ends when the object is
  // deactivated; on an inactive object it does not start.
  RoutineHandle StartRoutine(Routine routine);
  void StopAllRoutines() { ++routineGeneration_; }
  unsigned RoutineGeneration() const { return routineGeneration_; }

  // Runs the work; an exception ends only the work, and is logged with this component's name.
  template <class Work>
  void Guarded(Work&& work) const {
    try {
      work();
    } catch (const FatalError&) {
      throw;
    } catch (const std::exception& error) {
      ReportFault(error);
    }
  }

  // The engine calls what follows; a subclass overrides what it needs.

  // Once, when the object is first active, even if this component is disabled. The tree it was built in is complete.
  virtual void OnCreate() {}
  virtual void OnEnable() {}
  // Once, on the first frame that finds the component running, before its first update.
  virtual void Start() {}
  virtual void FixedUpdate() {}
  virtual void Update() {}
  // The animation pass, between routines and late updates.
  virtual void Animate() {}
  virtual void LateUpdate() {}
  // Called shortly before each of the four above. A kind that comes by the hundred starts to fetch what it will read.
  virtual void Prefetch() const {}
  virtual void OnDisable() {}
  // Only after an OnCreate.
  virtual void OnDestroy() {}

  // These reach every created component on an active object, enabled or not.
  virtual void OnApplicationFocus(bool /*focused*/) {}
  virtual void OnApplicationPause(bool /*paused*/) {}
  virtual void OnApplicationQuit() {}

  // Within each pass lower orders run first, and equal ones in the order in which they were added. Must not change.
  virtual int ExecutionOrder() const { return 0; }
  // False for the engine's own components (renderers, colliders, animators, canvas elements).
  virtual bool IsScript() const { return true; }

 private:
  friend class SceneObject;
  friend class World;
  friend class Pass;

  // One bit for each per-frame pass.
  enum PassBit : std::uint8_t { kFixedUpdate = 1, kUpdate = 2, kAnimate = 4, kLateUpdate = 8 };

  void Create();
  // Calls OnEnable or OnDisable if the flags now ask for it.
  void SyncRunning();
  void ReportFault(const std::exception& error) const;

  SceneObject* owner_ = nullptr;
  std::uint64_t serial_ = 0;
  unsigned routineGeneration_ = 0;
  std::uint8_t passes_ = 0, listedPasses_ = 0;
  bool enabled_ = true, created_ = false, started_ = false, running_ = false, doomed_ = false;
};

// Base of the engine's own components.
class EngineComponent : public Component {
 public:
  bool IsScript() const override { return false; }
};

}  // namespace engine
