// One run of the application.
#include "engine/scene/world.h"

#include <algorithm>

#include "engine/base/run_state.h"
#include "engine/scene/frame_time.h"
#include "engine/scene/input.h"
#include "engine/scene/routine_scheduler.h"
#include "engine/scene/system.h"

namespace engine {
namespace {

// A stall costs game time instead of a burst of fixed steps that would stall the next frame too.
constexpr double kLongestFrame = 0.1;

// Set by the constructor and cleared by the destructor, and read by Current(), through which
// systems find the world they join.
World* current = nullptr;

}  // namespace

// Needs a live world, since Current() throws without one. Construction may happen in the middle of
// a moment, while RunSystems walks the list.
System::System(Order order) : order_(order) { World::Current().systems_.push_back(this); }

System::~System() { std::erase(World::Current().systems_, this); }

World::World()
    : routines_(std::make_unique<RoutineScheduler>()),
      fixedUpdates_(Component::kFixedUpdate, &Component::FixedUpdate),
      updates_(Component::kUpdate, &Component::Update),
      animations_(Component::kAnimate, &Component::Animate),
      lateUpdates_(Component::kLateUpdate, &Component::LateUpdate) {
  if (current) throw std::logic_error("Only one world can exist at a time");
  EndRun();
  current = this;
  Time::now_ = {};
}

// Without a Quit before it this is a kill: no component hears of it, so nothing is saved.
World::~World() {
  routines_.reset();
  posted_.clear();
  while (!roots_.empty()) roots_.back()->Detach();
  // Must come before `current` is cleared: systems held in run state are destroyed here, and
  // ~System calls Current(), which would throw out of a destructor.
  EndRun();
  current = nullptr;
}

World& World::Current() {
  if (!current) throw std::logic_error("There is no world");
  return *current;
}

void World::RegisterScene(std::string name, Action build) { scenes_.push_back({std::move(name), std::move(build)}); }

std::shared_ptr<SceneLoad> World::LoadScene(int buildIndex) {
  if (buildIndex < 0 || buildIndex >= std::ssize(scenes_)) throw std::out_of_range("No such scene");
  // A later request in the same frame replaces this one, and the SceneLoad returned earlier then
  // never reports isDone.
  return requestedLoad_ = std::make_shared<SceneLoad>(SceneLoad{buildIndex});
}

std::shared_ptr<SceneLoad> World::LoadScene(std::string_view name) {
  // An unknown name yields scenes_.size(), one past the last index, which the overload above
  // rejects with out_of_range.
  return LoadScene(static_cast<int>(std::ranges::find(scenes_, name, &Scene::name) - scenes_.begin()));
}

Ref<SceneObject> World::FindWithTag(std::string_view tag) const {
  Ref<SceneObject> found;
  for (const auto& root : roots_) {
    root->Visit(Search::ActiveOnly, [&](SceneObject& object) {
      // Visit cannot stop early, so `!found` keeps the first match. It also passes in a
      // switched-off root, which ActiveInHierarchy() filters out.
      if (!found && object.tag == tag && object.ActiveInHierarchy()) found = object;
    });
  }
  return found;
}

SceneObject& World::AddRoot(std::string name) {
  SceneObject& root = *roots_.emplace_back(std::make_unique<SceneObject>(std::move(name)));
  root.building_ = buildingScene_;
  root.activeInHierarchy_ = !buildingScene_;
  return root;
}

void World::Build(SceneObject& object, const std::function<void(SceneObject&)>& build) {
  // Inside a scene build the flag was already true and is put back as true, so this tree goes on
  // waiting for the whole scene. Elsewhere it returns to false and RefreshActive can switch the
  // tree on.
  const bool partOfSceneBuild = std::exchange(object.building_, true);
  object.activeInHierarchy_ = false;
  try {
    build(object);
  } catch (...) {
    // building_ stays set on this path, so the half-built tree is not switched on here before the
    // exception goes on.
    object.Destroy();
    throw;
  }
  object.building_ = partOfSceneBuild;
  object.RefreshActive();
}

void World::Enlist(Component& component) {
  // Start runs once in a lifetime, so a component that is enabled again later rejoins the passes
  // but not this queue.
  if (!component.started_) awaitingStart_.emplace_back(component);
  for (Pass* pass : {&fixedUpdates_, &updates_, &animations_, &lateUpdates_}) pass->Enlist(component);
}

void World::RunFrame(double seconds, const Action& draw) {
  auto& time = Time::now_;
  // Game time stands still while the application is paused; frames go on for the services.
  const auto scale = [&] { return paused_ ? 0 : time.scale; };
  ++time.frame;
  time.unscaled += seconds;
  // Clamped only after the unscaled clock took the full time. At scale 1, a stall of 0.35 s moves
  // time.unscaled by 0.35, but time.scaled and the fixed-step store by 0.1.
  seconds = std::min(seconds, kLongestFrame);
  time.unscaledDelta = static_cast<float>(seconds);
  time.delta = time.unscaledDelta * scale();

  Input::BeginFrame();
  RunStarts();
  // The list is emptied before it is walked, so an action posted by another action waits for the
  // next frame.
  for (const Action& action : std::exchange(posted_, {})) Guard(action);
  RunSystems(&System::BeginFrame);

  // Only now, because a tap may just have paused the game.
  time.delta = time.unscaledDelta * scale();
  time.scaled += seconds * scale();
  time.unstepped += seconds * scale();
  RunFixedSteps();

  // Repeated before each pass, so that a component enlisted by the previous pass gets its Start
  // before the next one reaches it.
  RunStarts();
  updates_.Run();
  routines_->Resume(RoutineScheduler::Moment::AfterUpdate);
  RunStarts();
  animations_.Run();
  RunStarts();
  lateUpdates_.Run();
  RunSystems(&System::AfterLateUpdate);
  if (draw) draw();
  routines_->Resume(RoutineScheduler::Moment::EndOfFrame);

  DestroyDoomed();
  ActivateRequestedScene();
}

void World::RunStarts() {
  // A Start may enlist further components. They land in the emptied queue and are taken in another
  // round.
  while (!awaitingStart_.empty()) {
    auto batch = std::exchange(awaitingStart_, {});
    // Components freed since they were queued read as null, and the comparison below dereferences
    // both sides.
    std::erase(batch, nullptr);
    std::ranges::sort(batch, [](const auto& a, const auto& b) { return Pass::RunsBefore(*a, *b); });
    for (const auto& component : batch) {
      // One switched off before its Start is skipped, and Enlist queues it again when it comes
      // back. One switched off and on may be queued twice, and started_ stops the second call.
      if (!component->running_ || component->started_) continue;
      component->started_ = true;
      component->Guarded([&] { component->Start(); });
    }
  }
}

void World::RunFixedSteps() {
  auto& time = Time::now_;
  // The remainder carries over: with 2.5 steps stored, two run and half a step waits. The scale is
  // read again each time, so a step that sets it to 0 ends the loop.
  while (time.scale > 0 && time.unstepped >= Time::kFixedStep) {
    RunStarts();
    time.unstepped -= Time::kFixedStep;
    ++time.fixedSteps;
    time.inFixedStep = true;
    fixedUpdates_.Run();
    RunSystems(&System::AfterFixedUpdate);
    time.inFixedStep = false;
  }
}

void World::RunSystems(void (System::*moment)()) {
  std::ranges::stable_sort(systems_, {}, &System::order_);
  // Walked by index because a system first used during this call is appended and may reallocate
  // the list. It still gets this moment, after the others whatever its order.
  for (std::size_t i = 0; i < systems_.size(); ++i) Guard([&] { (systems_[i]->*moment)(); });
}

void World::Broadcast(const std::function<void(Component&)>& notice) {
  RunStarts();  // A notice can come between a scene's load and its first frame, when nothing in it is ready yet.
  std::vector<Ref<Component>> listeners;
  for (const auto& root : roots_) {
    for (auto& component : root->GetAllInChildren<Component>()) {
      if (component->IsScript()) listeners.push_back(std::move(component));
    }
  }
  std::ranges::sort(listeners, [](const auto& a, const auto& b) { return Pass::RunsBefore(*a, *b); });
  for (const auto& listener : listeners) {
    // Checked again here because an earlier listener may have switched this one off.
    if (listener->created_ && listener->Owner().ActiveInHierarchy()) listener->Guarded([&] { notice(*listener); });
  }
}

void World::SetFocused(bool focused) {
  if (std::exchange(focused_, focused) == focused) return;
  if (!focused) Input::ReleasePointer();
  Broadcast([focused](Component& component) { component.OnApplicationFocus(focused); });
}

void World::SetPaused(bool paused) {
  // The flag changes before anyone is told, so IsPaused() is already true when
  // OnApplicationFocus(false) arrives.
  if (std::exchange(paused_, paused) == paused) return;
  if (paused) SetFocused(false);
  Broadcast([paused](Component& component) { component.OnApplicationPause(paused); });
  if (!paused) SetFocused(true);
}

void World::Quit() {
  Guard([this] { quitting.Raise(); });
  Broadcast(&Component::OnApplicationQuit);
  Unload(true);
}

void World::DestroyDoomed() {
  routines_->DropEnded();
  // OnDestroy may doom more. Each round takes the lists whole, and new entries wait for the next
  // round.
  while (!doomedComponents_.empty() || !doomedObjects_.empty()) {
    DestroyComponents(std::exchange(doomedComponents_, {}));
    DestroyObjects(std::exchange(doomedObjects_, {}));
  }
}

void World::DestroyComponents(const std::vector<Ref<Component>>& components) {
  for (const auto& component : components) {
    if (!component) continue;
    component->doomed_ = true;
    component->SyncRunning();
    if (component->created_) component->Guarded([&] { component->OnDestroy(); });
    component->StopAllRoutines();
    routines_->DropEnded();
    auto& siblings = component->Owner().components_;
    // Looked up only after OnDestroy, which may have added components and so moved the list.
    const auto place = std::ranges::find(siblings, component.Get(), &std::unique_ptr<Component>::get);
    // Moved out first, so the component is freed at the end of the iteration, when the list is
    // whole again.
    const auto removed = std::move(*place);
    siblings.erase(place);
  }
}

// Everything is disabled before anything hears of its destruction, and hears of it before anything is freed.
void World::DestroyObjects(const std::vector<Ref<SceneObject>>& objects) {
  for (const auto& object : objects) {
    if (!object) continue;
    object->doomed_ = true;
    object->RefreshActive();
  }
  for (const auto& object : objects) {
    if (!object) continue;
    for (const auto& component : object->GetAllInChildren<Component>(Search::IncludeInactive)) {
      // Clearing created_ keeps OnDestroy to one call when an object and its ancestor are both in
      // the list.
      if (std::exchange(component->created_, false)) component->Guarded([&] { component->OnDestroy(); });
    }
  }
  routines_->DropEnded();
  for (const auto& object : objects) {
    // The returned owner is dropped, which frees the whole tree. Listed descendants then read as
    // null and are passed over.
    if (object) object->Detach();
  }
}

void World::Unload(bool evenKept) {
  for (const auto& root : roots_) {
    if (evenKept || !root->keptAcrossLoads_) doomedObjects_.emplace_back(*root);
  }
  DestroyDoomed();
}

void World::ActivateRequestedScene() {
  // With allowActivation off the request stays pending and is looked at again at the end of each
  // frame.
  if (!requestedLoad_ || !requestedLoad_->allowActivation) return;
  // Taken out before building, so a LoadScene made by the builder is kept as a new request for a
  // later frame.
  const auto load = std::exchange(requestedLoad_, nullptr);
  Unload(false);

  const Scene& scene = scenes_[load->buildIndex];
  sceneName_ = scene.name;
  buildingScene_ = true;
  try {
    scene.build();
  } catch (const FatalError&) {
    buildingScene_ = false;
    throw;
  } catch (const std::exception& error) {
    buildingScene_ = false;
    // A scene built in part is no scene to play, and would stand empty with nothing to say why.
    throw FatalError(fmt::format("the scene \"{}\" could not be built: {}", scene.name, error.what()));
  }
  buildingScene_ = false;

  std::vector<Component*> changed;
  for (const auto& root : roots_) {
    root->Visit(Search::IncludeInactive, [](SceneObject& object) { object.building_ = false; });
    root->PropagateActive(changed);
  }
  // Comes after all roots are up to date, so the first callback already finds the whole scene
  // active. Destruction is deferred until DestroyDoomed below, which keeps the gathered pointers
  // valid.
  SceneObject::NotifyActiveChanged(changed);
  load->isDone = true;
  DestroyDoomed();
}

}  // namespace engine
