// A node of the scene: a name, a place in space, children and components.
#pragma once

#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/base/math.h"
#include "engine/scene/component.h"

namespace engine {

// One bit for each of the 32 layers. Layer 0 is the default; the game names the rest.
using LayerMask = std::uint32_t;
inline constexpr LayerMask kAllLayers = ~LayerMask{};
template <class... Layers>
constexpr LayerMask MaskOf(Layers... layers) {
  return ((LayerMask{1} << layers) | ...);
}

enum class Search { ActiveOnly, IncludeInactive };

class SceneObject final : public Tracked {
 public:
  std::string name;
  std::string tag;
  int layer = 0;

  explicit SceneObject(std::string objectName) : name(std::move(objectName)) {}

  // Tree.

  SceneObject& AddChild(std::string childName, Vec3 localPosition = {});
  Ref<SceneObject> Parent() const { return parent_; }
  // None makes it a root.
  void SetParent(const Ref<SceneObject>& parent, bool keepWorldPose = true);
  // Do not add, move or reorder children while walking this.
  const std::vector<std::unique_ptr<SceneObject>>& Children() const { return children_; }
  int SiblingIndex() const;
  // Clamped, so a large index means last.
  void SetSiblingIndex(int index);
  // By a path of names such as "Body/Head".
  Ref<SceneObject> Find(std::string_view path) const;
  // The names from the root down, joined by "/".
  std::string Path() const;
  // True for the object itself too.
  bool IsBelow(const SceneObject& ancestor) const;
  // This object, then its descendants in hierarchy order. ActiveOnly leaves out switched-off descendants.
  void Visit(Search search, const std::function<void(SceneObject&)>& visit);

  // Life.

  bool ActiveSelf() const { return activeSelf_; }
  // False throughout a tree that is still being built.
  bool ActiveInHierarchy() const { return activeInHierarchy_; }
  // Creation, enabling and disabling run inside the call.
  void SetActive(bool active);
  // Destroys the object and all below it at the end of the frame.
  void Destroy();
  // Lets a root survive scene loads.
  void KeepAcrossLoads() { keptAcrossLoads_ = true; }

  // Components.

  // Inside a template or scene builder creation waits for the whole tree; on a live object it runs inside this call.
  template <class T, class... Args>
  T& Add(Args&&... args) {
    auto component = std::make_unique<T>(std::forward<Args>(args)...);
    T& added = *component;
    Attach(std::move(component), PassesOf<T>());
    return added;
  }
  const std::vector<std::unique_ptr<Component>>& Components() const { return components_; }

  template <class T>
  Ref<T> Get() const {
    for (const auto& component : components_) {
      if (auto* found = dynamic_cast<T*>(component.get())) return found;
    }
    return {};
  }
  // On this object or the nearest ancestor that has one.
  template <class T>
  Ref<T> GetInParents() const {
    Ref<T> found = Get<T>();
    return found || !parent_ ? found : parent_->GetInParents<T>();
  }
  // On this object or the first descendant that has one.
  template <class T>
  Ref<T> GetInChildren(Search search = Search::ActiveOnly) const {
    Ref<T> found = Get<T>();
    for (auto child = children_.begin(); !found && child != children_.end(); ++child) {
      if ((*child)->activeSelf_ || search == Search::IncludeInactive) found = (*child)->GetInChildren<T>(search);
    }
    return found;
  }
  template <class T>
  std::vector<Ref<T>> GetAllInChildren(Search search = Search::ActiveOnly) {
    std::vector<Ref<T>> all;
    Visit(search, [&all](SceneObject& object) {
      for (const auto& component : object.components_) {
        if (auto* found = dynamic_cast<T*>(component.get())) all.emplace_back(found);
      }
    });
    return all;
  }

  // Space.

  Vec3 LocalPosition() const { return local_.position; }
  Quat LocalRotation() const { return local_.rotation; }
  Vec3 LocalScale() const { return local_.scale; }
  void SetLocalPosition(Vec3 position);
  void SetLocalRotation(Quat rotation);
  void SetLocalScale(Vec3 scale);
  void SetLocalScale(float scale) { SetLocalScale(Vec3(scale)); }

  Vec3 Position() const { return WorldPose().position; }
  Quat Rotation() const { return WorldPose().rotation; }
  // Exact unless a rotated object lies below an unevenly scaled one.
  Vec3 Scale() const { return WorldPose().scale; }
  Vec3 Forward() const { return Rotation() * kForward; }
  void SetPosition(Vec3 position);
  void SetRotation(Quat rotation);
  void LookAt(Vec3 point) { SetRotation(LookRotation(point - Position())); }

  Vec3 ToWorld(Vec3 localPoint) const;
  Vec3 ToLocal(Vec3 worldPoint) const;
  // Local to world as it is drawn: a move made in the last fixed step is spread over the frames up to the next.
  Mat4 DrawMatrix() const;
  // For a loop over many objects: starts to fetch what reading or moving this one will need.
  void Prefetch() const;

 private:
  friend class World;

  struct Pose {
    Vec3 position;
    Quat rotation = kNoRotation;
    Vec3 scale{1};
  };

  // A component joins only the passes that it overrides. A private override fails the test too, as it should.
  template <class T>
  static constexpr std::uint8_t PassesOf() {
    using Default = void (Component::*)();
    const bool noFixed = requires { requires std::same_as<decltype(&T::FixedUpdate), Default>; };
    const bool noUpdate = requires { requires std::same_as<decltype(&T::Update), Default>; };
    const bool noAnimate = requires { requires std::same_as<decltype(&T::Animate), Default>; };
    const bool noLate = requires { requires std::same_as<decltype(&T::LateUpdate), Default>; };
    return (noFixed ? 0 : Component::kFixedUpdate) | (noUpdate ? 0 : Component::kUpdate) |
           (noAnimate ? 0 : Component::kAnimate) | (noLate ? 0 : Component::kLateUpdate);
  }

  void Attach(std::unique_ptr<Component> component, std::uint8_t passes);
  std::vector<std::unique_ptr<SceneObject>>& Siblings() const;
  std::unique_ptr<SceneObject> Detach();
  // Brings activeInHierarchy_ up to date below here, and gathers the components whose objects changed.
  void PropagateActive(std::vector<Component*>& changed);
  void RefreshActive();
  static void NotifyActiveChanged(const std::vector<Component*>& changed);

  const Pose& WorldPose() const {
    if (worldStale_) ComputeWorldPose();
    return world_;
  }
  void ComputeWorldPose() const;
  void BeforeMove();
  void MarkWorldStale() const;

  // What a move touches lies together, in as few cache lines as may be.
  mutable bool worldStale_ = true;
  mutable bool chained_ = false;
  bool activeSelf_ = true, activeInHierarchy_ = false, building_ = false, doomed_ = false, keptAcrossLoads_ = false;
  mutable Pose world_;
  SceneObject* parent_ = nullptr;
  // Chains the children whose world pose was read since this one last moved, so that a move need not visit the rest.
  mutable const SceneObject *firstFreshChild_ = nullptr, *nextFreshSibling_ = nullptr;
  Pose local_;
  // The fixed steps in which the object last moved and was last switched on; 0 is none.
  std::uint64_t movedInStep_ = 0, activatedInStep_ = 0;
  Vec3 positionBeforeStep_;
  Quat rotationBeforeStep_ = kNoRotation;
  std::vector<std::unique_ptr<SceneObject>> children_;
  std::vector<std::unique_ptr<Component>> components_;
};

// A named factory: instantiating it calls `build` on a fresh object.
struct Template {
  std::string name;
  std::function<void(SceneObject&)> build;

  explicit operator bool() const { return static_cast<bool>(build); }
};

// A new, empty root.
SceneObject& CreateObject(std::string name);
// Builds the whole tree, then creates and enables its components, all inside the call.
SceneObject& Instantiate(const Template& source, const Ref<SceneObject>& parent = {});

}  // namespace engine
