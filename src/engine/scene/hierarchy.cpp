// Walks over the scene tree.
#include "engine/scene/hierarchy.h"

#include <queue>
#include <ranges>

#include "engine/base/sequences.h"

namespace engine {

// Finds, lists and rearranges objects by walking down from a given parent. The searches differ in
// order: the queue here takes the tree level by level, starting with the parent itself, while
// FindDeep leaves the parent out and finishes one branch before the next.
Ref<SceneObject> FindChildRecursive(SceneObject& parent, const ChildSearch& searchQuery) {
  std::queue<SceneObject*> waiting;
  for (waiting.push(&parent); !waiting.empty(); waiting.pop()) {
    if (searchQuery(*waiting.front())) return waiting.front();
    for (const auto& child : waiting.front()->Children()) waiting.push(child.get());
  }
  return {};
}

Ref<SceneObject> FindChildRecursive(SceneObject& parent, std::string_view name) {
  return FindChildRecursive(parent, [name](const SceneObject& child) { return child.name == name; });
}

Ref<SceneObject> FindDeep(const SceneObject& parent, std::string_view name) {
  for (const auto& child : parent.Children()) {
    if (child->name == name) return child.get();
  }
  for (const auto& child : parent.Children()) {
    // With children A and B, a match three levels down through A is returned before one two levels
    // down through B.
    if (auto found = FindDeep(*child, name)) return found;
  }
  return {};
}

std::vector<Ref<SceneObject>> ChildrenDeep(SceneObject& parent) {
  std::vector<Ref<SceneObject>> below;
  parent.Visit(Search::IncludeInactive, [&](SceneObject& object) {
    if (&object != &parent) below.emplace_back(object);
  });
  return below;
}

void ParentAndResetTransform(SceneObject& child, const Ref<SceneObject>& parent) {
  // The world pose need not be kept, as the local one is reset next.
  child.SetParent(parent, false);
  child.SetLocalRotation(kNoRotation);
  child.SetLocalPosition({});
  child.SetLocalScale(1);
}

void RemoveAllChildren(const SceneObject& parent) {
  // Destroy only queues the child, so the list being walked stays as it is.
  for (const auto& child : parent.Children() | std::views::reverse) child->Destroy();
}

void SetLayerRecursively(SceneObject& parent, int layer, bool includeSelf,
                         std::span<const Ref<SceneObject>> ignoredItems) {
  parent.Visit(Search::IncludeInactive, [&](SceneObject& object) {
    // The parent goes by includeSelf alone, even if it is among the ignored items.
    if (&object == &parent ? includeSelf : !ArrayContains(ignoredItems, Ref(object))) object.layer = layer;
  });
}

}  // namespace engine
