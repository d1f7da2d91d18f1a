// A figure's visual and its shadow.
#include "game/battle/figures/animal_mesh_container.h"

#include <cctype>

#include "engine/animation/animator.h"
#include "engine/base/data.h"
#include "engine/base/sequences.h"
#include "engine/physics/physics.h"
#include "engine/render/decal.h"
#include "engine/render/model_renderer.h"
#include "game/core/global.h"

namespace game {

void Read(const Data& data, Pose& pose) {
  data.Optional("position", pose.position);
  data.Optional("rotation", pose.rotation);
}

// The shadow follows x and z but keeps its own height: one at y 0 under a figure at y 3 stays at
// 0. Only updateY looks for the ground, and if the ray finds none the old height stands.
void AnimalShadow::UpdatePostition(Vec3 position, bool updateY) {
  position.y = Owner().Position().y;
  if (updateY) {
    // From a little above, for a ray that starts on the ground would miss it.
    const auto ground = Physics::Raycast({position + kUp, -kUp}, MaskOf(Global::GroundLayer));
    if (ground) position.y = ground->point.y;
  }
  if (position != Owner().Position()) Owner().SetPosition(position);
}

void AnimalMeshContainer::Init(bool isPlayer, int rank) {
  if (eyes) eyes->SetActive(!isPlayer);
  if (galaxyPFX) galaxyPFX->SetActive(rank == Global::maxRank);
  if (const auto blob = shadowContainer->Get<BlobShadow>()) {
    blob->ringColour = isPlayer ? BlobShadow::kFriendRing : BlobShadow::kEnemyRing;
  }
}

void AnimalMeshContainer::CacheRenderers() {
  // Renderers ignored by an earlier call stay in the list. Only missing ones, and those that the
  // base list already covers, are dropped.
  std::erase_if(ignoreRenderers,
                [&](const auto& renderer) { return !renderer || ArrayContains(baseIgnoreRenderers, renderer); });
  materialTargets.clear();
  for (const auto& renderer : Owner().GetAllInChildren<ModelRenderer>(Search::IncludeInactive)) {
    if (ArrayContains(baseIgnoreRenderers, renderer) || ArrayContains(ignoreRenderers, renderer)) continue;
    std::string name = renderer->Owner().name;
    // Names are lowered but terms are not, so "Body_Shadow" matches "shadow", while a term written
    // "FX" could never match. The unsigned char matters because tolower is undefined for negative
    // values.
    std::ranges::transform(name, name.begin(), [](unsigned char letter) { return std::tolower(letter); });
    const bool ignored =
        std::ranges::any_of(ignoreRendererTerms, [&](const auto& term) { return name.find(term) != name.npos; });
    (ignored ? ignoreRenderers : materialTargets).push_back(renderer);
  }
}

// Joins the boxes of the material targets, so CacheRenderers has to run first. Along one axis,
// centres 0 and 3 with extents of 1 span -1 to 4, giving centre 1.5 and extent 2.5. With no
// targets the old bounds remain.
void AnimalMeshContainer::SaveBounds() {
  std::optional<std::pair<Vec3, Vec3>> corners;
  for (const auto& renderer : materialTargets) {
    const Bounds own = renderer->LocalBounds();
    const Vec3 center = Owner().ToLocal(renderer->Owner().ToWorld(own.center));
    const Vec3 extents = own.extents * renderer->Owner().LocalScale();
    // The first box starts from its own centre, since starting from zero would stretch the bounds
    // to the origin.
    const auto [low, high] = corners.value_or(std::pair(center, center));
    corners = {glm::min(low, center - extents), glm::max(high, center + extents)};
  }
  if (corners) bounds = {(corners->first + corners->second) / 2.f, (corners->second - corners->first) / 2.f};
}

// Standing is the zero pose in local space, so switching back and forth does not accumulate any
// offset.
void AnimalMeshContainer::ToggleStanding(bool standing) {
  const Pose pose = standing ? Pose{} : lyingPose;
  animContainer->SetLocalPosition(pose.position);
  animContainer->SetLocalRotation(FromEuler(pose.rotation));
}

void AnimalMeshContainer::ToggleAnimator(bool active) { animalAnimator->SetEnabled(active); }

void AnimalMeshContainer::SetVisible(bool visible) {
  animContainer->SetActive(visible);
  SetShadowVisible(visible);
}

std::optional<Pose> AnimalMeshContainer::GetPreviewPose(int swarmIndex) const {
  if (previewPoses.empty()) return {};
  // With three poses, -1 gives the first and 5 the last. The check for an empty list must come
  // before this, as the upper limit would otherwise be -1, below the lower one.
  return previewPoses[std::clamp<std::ptrdiff_t>(swarmIndex, 0, std::ssize(previewPoses) - 1)];
}

}  // namespace game
