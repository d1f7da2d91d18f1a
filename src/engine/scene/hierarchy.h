// Naming, searching and rearranging a tree of scene objects. Switched-off objects count too.
#pragma once

#include <span>

#include "engine/scene/scene_object.h"

namespace engine {

// "Canvas/Tutorial/Hint"; empty for none.
inline std::string GetFullName(const Ref<SceneObject>& object) { return object ? object->Path() : std::string(); }
inline std::string GetFullName(const Component& component) { return component.Owner().Path(); }
// "/Canvas/Tutorial/Hint".
inline std::string GetTransformPath(const SceneObject& object) { return '/' + object.Path(); }

using ChildSearch = std::function<bool(const SceneObject& child)>;
// The shallowest match, which may be the parent itself.
Ref<SceneObject> FindChildRecursive(SceneObject& parent, const ChildSearch& searchQuery);
Ref<SceneObject> FindChildRecursive(SceneObject& parent, std::string_view name);
// Among the children first, and then below each of them in turn.
Ref<SceneObject> FindDeep(const SceneObject& parent, std::string_view name);
// Each child, followed by all that is below it. A snapshot, so the tree may change while it is walked.
std::vector<Ref<SceneObject>> ChildrenDeep(SceneObject& parent);

void ParentAndResetTransform(SceneObject& child, const Ref<SceneObject>& parent);
void RemoveAllChildren(const SceneObject& parent);
// What lies below an ignored item still takes the layer.
void SetLayerRecursively(SceneObject& parent, int layer, bool includeSelf = true,
                         std::span<const Ref<SceneObject>> ignoredItems = {});

}  // namespace engine
