// One run of the application: its scenes, their objects and the frame that moves them.
#pragma once

#include <array>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/base/event.h"
#include "engine/scene/pass.h"
#include "engine/scene/scene_object.h"

namespace engine {

class RoutineScheduler;
class System;

// A scene change that has been asked for. It happens at the end of a frame.
struct SceneLoad {
  int buildIndex = 0;
  bool allowActivation = true;
  bool isDone = false;
};

// There is one at a time. Destroying it ends the run and drops all run state.
class World {
 public:
  World();
  World(const World&) = delete;
  World& operator=(const World&) = delete;
  ~World();
  static World& Current();

  // Scenes. A builder makes its roots with CreateObject; nothing is created until it returns.

  // Build indices count up from 0.
  void RegisterScene(std::string name, Action build);
  std::shared_ptr<SceneLoad> LoadScene(int buildIndex);
  std::shared_ptr<SceneLoad> LoadScene(std::string_view name);
  // Empty before the first load.
  const std::string& SceneName() const { return sceneName_; }

  const std::vector<std::unique_ptr<SceneObject>>& Roots() const { return roots_; }
  // Among active objects.
  Ref<SceneObject> FindWithTag(std::string_view tag) const;
  template <class T>
  Ref<T> Find(Search search = Search::ActiveOnly) const {
    for (const auto& root : roots_) {
      if (!root->ActiveSelf() && search == Search::ActiveOnly) continue;
      if (Ref<T> found = root->GetInChildren<T>(search)) return found;
    }
    return {};
  }

  // The frame.

  // `draw` runs between the late updates and the end-of-frame routines.
  void RunFrame(double seconds, const Action& draw = {});
  // Runs the action at the start of the next frame.
  void Post(Action action) { posted_.push_back(std::move(action)); }

  // The application.

  int targetFrameRate = 60;
  // Raised first of all when the application quits.
  Event<> quitting;

  void SetFocused(bool focused);
  // Pausing loses the focus first, and resuming gains it afterwards.
  void SetPaused(bool paused);
  bool IsPaused() const { return paused_; }
  // Asks whoever runs the frames to call Quit.
  void RequestQuit() { quitRequested_ = true; }
  bool QuitRequested() const { return quitRequested_; }
  // Raises `quitting`, calls OnApplicationQuit, disables everything and destroys everything.
  void Quit();

 private:
  friend class Component;
  friend class SceneObject;
  friend class System;
  friend SceneObject& CreateObject(std::string name);
  friend SceneObject& Instantiate(const Template& source, const Ref<SceneObject>& parent);

  struct Scene {
    std::string name;
    Action build;
  };

  SceneObject& AddRoot(std::string name);
  void Build(SceneObject& object, const std::function<void(SceneObject&)>& build);
  void Enlist(Component& component);
  void RunStarts();
  void RunFixedSteps();
  void RunSystems(void (System::*moment)());
  void Broadcast(const std::function<void(Component&)>& notice);
  void DestroyDoomed();
  void DestroyComponents(const std::vector<Ref<Component>>& components);
  void DestroyObjects(const std::vector<Ref<SceneObject>>& objects);
  void Unload(bool evenKept);
  void ActivateRequestedScene();

  std::vector<Scene> scenes_;
  std::string sceneName_;
  std::shared_ptr<SceneLoad> requestedLoad_;
  std::vector<std::unique_ptr<SceneObject>> roots_;
  std::unique_ptr<RoutineScheduler> routines_;
  std::vector<System*> systems_;
  Pass fixedUpdates_, updates_, animations_, lateUpdates_;
  std::vector<Ref<Component>> awaitingStart_, doomedComponents_;
  std::vector<Ref<SceneObject>> doomedObjects_;
  std::vector<Action> posted_;
  std::uint64_t componentsAdded_ = 0;
  bool buildingScene_ = false, focused_ = true, paused_ = false, quitRequested_ = false;
};

}  // namespace engine
