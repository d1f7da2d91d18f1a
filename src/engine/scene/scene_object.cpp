// A node of the scene.
#include "engine/scene/scene_object.h"

#include <algorithm>

#include "engine/base/prefetch.h"
#include "engine/scene/frame_time.h"
#include "engine/scene/world.h"

namespace engine {
namespace {

// Undoes a scale; an axis squashed to nothing stays at 0 instead of becoming infinite.
Vec3 Unscale(Vec3 value, Vec3 scale) {
  // Dividing (6, 4, 5) by (2, 0, 5) gives (3, 0, 1).
  for (int axis = 0; axis < 3; ++axis) value[axis] = scale[axis] == 0 ? 0 : value[axis] / scale[axis];
  return value;
}

}  // namespace

SceneObject& CreateObject(std::string name) { return World::Current().AddRoot(std::move(name)); }

SceneObject& Instantiate(const Template& source, const Ref<SceneObject>& parent) {
  SceneObject& object = parent ? parent->AddChild(source.name) : CreateObject(source.name);
  World::Current().Build(object, source.build);
  return object;
}

SceneObject& SceneObject::AddChild(std::string childName, Vec3 localPosition) {
  SceneObject& child = *children_.emplace_back(std::make_unique<SceneObject>(std::move(childName)));
  child.parent_ = this;
  child.layer = layer;
  child.local_.position = localPosition;
  // The new child has no components to notify, so the flag is copied directly instead of going
  // through RefreshActive.
  child.activeInHierarchy_ = activeInHierarchy_;
  return child;
}

std::vector<std::unique_ptr<SceneObject>>& SceneObject::Siblings() const {
  return parent_ ? parent_->children_ : World::Current().roots_;
}

// Takes the object out of the list that owns it and hands the ownership to the caller, who must
// put it into a list again or it is deleted. parent_ still names the old parent afterwards.
std::unique_ptr<SceneObject> SceneObject::Detach() {
  // The object must leave its parent's chain of fresh children, or the old parent would go on
  // marking an object that is no longer its child.
  if (std::exchange(chained_, false)) {
    const SceneObject** link = &parent_->firstFreshChild_;
    while (*link != this) link = &(*link)->nextFreshSibling_;
    *link = nextFreshSibling_;
  }
  MarkWorldStale();
  auto& siblings = Siblings();
  const auto place = siblings.begin() + SiblingIndex();
  auto self = std::move(*place);
  siblings.erase(place);
  return self;
}

void SceneObject::SetParent(const Ref<SceneObject>& parent, bool keepWorldPose) {
  if (parent == parent_) return;
  // IsBelow counts the object itself, so becoming its own parent is refused too.
  if (parent && parent->IsBelow(*this)) throw std::logic_error(Path() + " cannot become its own descendant");

  const Pose world = WorldPose();
  auto self = Detach();
  // Siblings follows parent_, so this has to come after Detach, which needs the old list, and
  // before the push into the new one.
  parent_ = parent.Get();
  Siblings().push_back(std::move(self));
  if (keepWorldPose) {
    SetPosition(world.position);
    SetRotation(world.rotation);
    // A world scale of 6 under a parent of scale 2 becomes a local scale of 3.
    SetLocalScale(parent_ ? Unscale(world.scale, parent_->Scale()) : world.scale);
  }
  // The pose saved for blending was local to the old parent, so DrawMatrix must not mix it with
  // the new one.
  movedInStep_ = 0;
  RefreshActive();
}

int SceneObject::SiblingIndex() const {
  const auto& siblings = Siblings();
  return static_cast<int>(std::ranges::find(siblings, this, &std::unique_ptr<SceneObject>::get) - siblings.begin());
}

// The index counts the list without this object: in A B C D, moving A to 2 gives B C A D. One out
// of range goes to the nearest end.
void SceneObject::SetSiblingIndex(int index) {
  auto self = Detach();
  auto& siblings = Siblings();
  siblings.insert(siblings.begin() + std::clamp(index, 0, static_cast<int>(siblings.size())), std::move(self));
}

Ref<SceneObject> SceneObject::Find(std::string_view path) const {
  const auto slash = path.find('/');
  for (const auto& child : children_) {
    if (child->name == path.substr(0, slash)) {
      // The first child with a matching name decides: if it lacks the rest of the path, a later
      // child of the same name is not tried.
      return slash == path.npos ? Ref(*child) : child->Find(path.substr(slash + 1));
    }
  }
  return {};
}

std::string SceneObject::Path() const { return parent_ ? parent_->Path() + '/' + name : name; }

bool SceneObject::IsBelow(const SceneObject& ancestor) const {
  return this == &ancestor || (parent_ && parent_->IsBelow(ancestor));
}

void SceneObject::Visit(Search search, const std::function<void(SceneObject&)>& visit) {
  visit(*this);
  // By index against the current size, so children added by the callback are visited too and a
  // growing list does not upset the loop.
  for (std::size_t i = 0; i < children_.size(); ++i) {
    if (children_[i]->activeSelf_ || search == Search::IncludeInactive) children_[i]->Visit(search, visit);
  }
}

void SceneObject::SetActive(bool active) {
  if (active == activeSelf_) return;
  activeSelf_ = active;
  RefreshActive();
}

void SceneObject::Destroy() { World::Current().doomedObjects_.emplace_back(this); }

void SceneObject::Attach(std::unique_ptr<Component> component, std::uint8_t passes) {
  Component& added = *components_.emplace_back(std::move(component));
  added.owner_ = this;
  added.passes_ = passes;
  added.serial_ = ++World::Current().componentsAdded_;
  // Creation comes first, because SyncRunning does not start a component that has not been
  // created.
  added.Create();
  added.SyncRunning();
}

// Settles the active flags of the subtree and only collects the components concerned. Callbacks
// wait for NotifyActiveChanged, so that none of them sees a half-switched tree.
void SceneObject::PropagateActive(std::vector<Component*>& changed) {
  const bool active = activeSelf_ && !building_ && !doomed_ && (!parent_ || parent_->activeInHierarchy_);
  // Children depend on nothing above them but this flag, so if it stays the same the walk can end
  // here.
  if (active == activeInHierarchy_) return;
  activeInHierarchy_ = active;
  movedInStep_ = 0;
  // Lets BeforeMove tell that the object appeared in this very step, when there is no earlier
  // drawn place to blend from.
  activatedInStep_ = Time::InFixedStep() ? Time::FixedStepCount() : 0;
  for (const auto& component : components_) {
    if (!active) component->StopAllRoutines();
    changed.push_back(component.get());
  }
  for (const auto& child : children_) child->PropagateActive(changed);
}

void SceneObject::RefreshActive() {
  std::vector<Component*> changed;
  PropagateActive(changed);
  NotifyActiveChanged(changed);
}

// The whole batch is created before any of it is enabled, so an OnEnable can count on the OnCreate
// of the others having been tried.
void SceneObject::NotifyActiveChanged(const std::vector<Component*>& changed) {
  // Both calls look at the flags as they are by then, so a callback may switch any object.
  for (Component* component : changed) component->Create();
  for (Component* component : changed) component->SyncRunning();
}

// Keeps the pose from which DrawMatrix blends, and so must run before local_ changes. A move
// outside a fixed step, or in the step that activated the object, is a jump: movedInStep_ becomes
// 0 and no blending takes place.
void SceneObject::BeforeMove() {
  MarkWorldStale();
  const std::uint64_t step = Time::FixedStepCount();
  if (!Time::InFixedStep() || !activeInHierarchy_ || activatedInStep_ == step) {
    movedInStep_ = 0;
  } else if (movedInStep_ != step) {
    // Only the first move in a step saves the pose; a second would replace the start of the step
    // with a point midway.
    movedInStep_ = step;
    positionBeforeStep_ = local_.position;
    rotationBeforeStep_ = local_.rotation;
  }
}

void SceneObject::MarkWorldStale() const {
  if (worldStale_) return;  // Then so is everything below.
  worldStale_ = true;
  // Only children that have computed a world pose since the last marking are in the chain, so the
  // cost follows their number and not that of all children.
  for (auto* child = std::exchange(firstFreshChild_, nullptr); child; child = child->nextFreshSibling_) {
    child->chained_ = false;
    child->MarkWorldStale();
  }
}

void SceneObject::ComputeWorldPose() const {
  world_ = local_;
  if (parent_) {
    const Pose& parent = parent_->WorldPose();
    // With the parent unrotated at x 10 and scale 2, a child at local x 3 and scale 3 lands at x
    // 16 with scale 6.
    world_ = {parent_->ToWorld(local_.position), parent.rotation * local_.rotation, parent.scale * local_.scale};
    // A child that went stale by its own move is still in the chain, and linking it twice would
    // corrupt the chain.
    if (!std::exchange(chained_, true)) nextFreshSibling_ = std::exchange(parent_->firstFreshChild_, this);
  }
  worldStale_ = false;
}

void SceneObject::SetLocalPosition(Vec3 position) {
  BeforeMove();
  local_.position = position;
}

void SceneObject::SetLocalRotation(Quat rotation) {
  BeforeMove();
  local_.rotation = rotation;
}

void SceneObject::SetLocalScale(Vec3 scale) {
  MarkWorldStale();
  local_.scale = scale;
}

void SceneObject::SetPosition(Vec3 position) { SetLocalPosition(parent_ ? parent_->ToLocal(position) : position); }

void SceneObject::SetRotation(Quat rotation) {
  // The conjugate undoes a rotation of unit length. Normalizing keeps it at that length, so
  // rounding errors do not build up over repeated turns.
  SetLocalRotation(glm::normalize(parent_ ? glm::conjugate(parent_->Rotation()) * rotation : rotation));
}

Vec3 SceneObject::ToWorld(Vec3 localPoint) const {
  const Pose& world = WorldPose();
  return world.position + world.rotation * (world.scale * localPoint);
}

Vec3 SceneObject::ToLocal(Vec3 worldPoint) const {
  const Pose& world = WorldPose();
  // Undoes ToWorld in the opposite order: the move, then the turn, then the scale.
  return Unscale(glm::conjugate(world.rotation) * (worldPoint - world.position), world.scale);
}

void SceneObject::Prefetch() const {
  PrefetchMemory(&worldStale_, 4 * sizeof(Pose));
  if (parent_) PrefetchMemory(&parent_->worldStale_, 2 * sizeof(Pose));
}

// Builds the matrix from local poses up through the parents instead of using the cached world
// pose, which knows nothing of blending. Each ancestor blends its own motion on the way.
Mat4 SceneObject::DrawMatrix() const {
  Pose pose = local_;
  // Only a move made in the latest step is blended. With 0.005 s of a 0.02 s step gone by, the
  // blend is 0.25, so a move from x 0 to x 4 is drawn at x 1.
  if (movedInStep_ != 0 && movedInStep_ == Time::FixedStepCount()) {
    pose.position = Lerp(positionBeforeStep_, local_.position, Time::FixedStepBlend());
    pose.rotation = Slerp(rotationBeforeStep_, local_.rotation, Time::FixedStepBlend());
  }
  Mat4 matrix = glm::mat4_cast(pose.rotation);
  // Scaling the columns equals multiplying by a scale matrix on the right, so the scale acts
  // before the rotation.
  for (int axis = 0; axis < 3; ++axis) matrix[axis] *= pose.scale[axis];
  matrix[3] = Vec4(pose.position, 1);
  return parent_ ? parent_->DrawMatrix() * matrix : matrix;
}

}  // namespace engine
