// The base of managers that are reached through one instance of their own instead of the master manager.
#pragma once

#include "engine/base/type_name.h"
#include "engine/scene/world.h"
#include "game/prelude.h"

namespace game {

class Manager : public Component {
 public:
  virtual void Initialise() = 0;
  virtual void Save() = 0;
};

// T is the manager's own class.
template <class T>
class ManagerBase : public Manager {
 public:
  // Throws, after logging why, when the scene has no T.
  static T& Instance() {
    if (!instance_) AdoptFromScene();
    return *instance_;
  }
  static bool HasInstance() { return static_cast<bool>(instance_); }

  void OnCreate() override {
    instance_ = static_cast<T*>(this);
    Initialise();
  }

 protected:
  void DontDestroy() {
    if (!Owner().Parent() && instance_ == static_cast<T*>(this)) Owner().KeepAcrossLoads();
  }

 private:
  static void AdoptFromScene() {
    instance_ = World::Current().Find<T>();
    const std::string name = TypeName(typeid(T));
    if (!instance_) {
      Log::Error(
          "You are trying to call upon the instance of {}, but it does not exist in the scene. You'll need to add it "
          "manually first.",
          name);
      return;
    }
    Log::Error("You are trying to call upon the instance of {} too early. It has not been initialised yet.", name);
    static_cast<Manager&>(*instance_).Initialise();
  }

  static inline Ref<T> instance_;
};

}  // namespace game
