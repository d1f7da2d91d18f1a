// Builds fight and menu environments from their files.
#include "game/progression/areas/environment_template.h"

#include "engine/animation/animator.h"
#include "engine/base/assets.h"
#include "engine/navigation/nav_agent.h"
#include "engine/navigation/nav_mesh.h"
#include "engine/physics/collider.h"
#include "engine/render/decal.h"
#include "engine/render/ground.h"
#include "engine/render/model_renderer.h"
#include "engine/render/particle_system.h"
#include "game/art/texture_scrollers.h"
#include "game/art/transform_motion.h"
#include "game/progression/areas/environment_area_controller.h"
#include "game/progression/areas/menu_diorama.h"
#include "game/progression/areas/menu_toy_container.h"

namespace game {
namespace {

// Turns JSON descriptions into trees of scene objects. EnvironmentTemplate and PropTemplate return
// templates that read their file when they are instantiated. BuildEnvironment then fills the root
// with controller, ground, optional walkable mesh, props and diorama. Props may hold further props
// or include a shared prop file, so AddProp works recursively. Everything placed goes through
// AddPlaced, which gives each object its position, rotation and scale relative to its parent.
SceneObject& AddPlaced(SceneObject& parent, std::string name, const Data& place) {
  SceneObject& object = parent.AddChild(std::move(name), place.Get("at", Vec3{}));
  // A full "turn" wins over "yaw", which is the short form for a rotation about the vertical axis:
  // a yaw of 90 equals a turn of 0, 90, 0.
  object.SetLocalRotation(FromEuler(place.Get("turn", Vec3{0, place.Get("yaw", 0.f), 0})));
  object.SetLocalScale(place.Get("scale", 1.f));
  return object;
}

// The key both asks for the component and holds its settings; without the key nothing is added.
template <class T>
void AddIfGiven(SceneObject& object, const Data& data, std::string_view key) {
  if (data.Has(key)) Read(data[key], object.Add<T>());
}

// Declared early because AddIncludedProp and AddProp call each other.
void AddProp(SceneObject& parent, const Data& data);

// The included prop becomes a child of the object that includes it, so the two placements combine:
// an outer scale of 2 and an inner one of 1.5 make 3.
void AddIncludedProp(SceneObject& parent, std::string_view name) {
  Assets::ReadKeptInto(fmt::format("environments/props/{}.json", name),
                       [&parent](const Data& included) { AddProp(parent, included); });
}

// Whatever moves cannot be baked into the scenery, and is a small tree of objects instead.
void AddProp(SceneObject& parent, const Data& data) {
  SceneObject& object = AddPlaced(parent, "Prop", data);
  if (data.Has("model")) object.Add<ModelRenderer>(data.Get<std::string>("model"));
  // The ground reads its settings from the prop's own entry, as the main ground does from the
  // environment's; the "ground" key only asks for it.
  if (data.Has("ground")) Read(data, object.Add<Ground>());
  if (data.Has("effect")) object.Add<ParticleSystem>(data.Get<std::string>("effect"));
  if (data.Has("shadow")) object.Add<BlobShadow>(data.Get<float>("shadow"));
  AddIfGiven<Rotator>(object, data, "rotate");
  AddIfGiven<RotateBackAndForth>(object, data, "swivel");
  AddIfGiven<PulseScaler>(object, data, "pulse");
  AddIfGiven<ScrollingUVsWater>(object, data, "flow");
  if (data.Has("include")) AddIncludedProp(object, data.Get<std::string>("include"));
  if (!data.Has("props")) return;
  for (const Data& child : data["props"].Items()) AddProp(object, child);
}

Animator& AddChest(SceneObject& root, const Data& place) {
  SceneObject& chest = AddPlaced(root, "IdleChest", place);
  chest.tag = "IdleChest";
  auto& animator = chest.Add<Animator>(Assets::Load<AnimatorController>(kIdleChestClips));
  auto& body = chest.Add<ModelRenderer>(kIdleChestModel);
  body.animator = animator;
  const Bounds bounds = body.LocalBounds();
  // Extents are half sizes, hence the doubling: an extent of 0.5 gives a box 1 wide, and a shadow
  // of 0.675 below. The centre is passed too, since the model's bounds need not be centred on its
  // origin.
  chest.Add<Collider>(BoxShape{bounds.extents * 2.f}, bounds.center);
  chest.Add<BlobShadow>(bounds.extents.x * 1.35f);

  auto& glow = chest.Add<ParticleSystem>(kIdleChestGlow);
  // The clips' events decide when it glows, so it must not start by itself.
  glow.playOnEnable = false;
  // Captures a Ref by value, because the local reference is gone by the time the event fires.
  animator.On("Glow", [glow = Ref(glow)] { glow->Play(); });
  animator.On("Dim", [glow = Ref(glow)] { glow->Stop(); });
  return animator;
}

MenuToyContainer& AddStand(SceneObject& root, const Data& place) {
  SceneObject& object = AddPlaced(root, "Stand", place);
  auto& stand = object.Add<MenuToyContainer>();
  place.Optional("behaviour", stand.toyBehaviour);
  // Sits on a child of its own, so that it can be switched on and off without touching the stand.
  // It starts switched off.
  SceneObject& obstacle = object.AddChild("Obstacle");
  stand.navMeshObstacle = obstacle.Add<NavObstacle>();
  obstacle.SetActive(false);
  return stand;
}

void AddDiorama(SceneObject& root, const Data& data) {
  auto& diorama = root.Add<MenuDiorama>();
  diorama.chestAnimator = AddChest(root, data["chest"]);
  // The order in the file matters: MenuDiorama gives its toys, sorted by preview size, to the
  // stands in this order.
  for (const Data& place : data["stands"].Items()) diorama.menuToyContainers.emplace_back(AddStand(root, place));
  diorama.playerDefensePoint = root.AddChild("PlayerDefensePoint", data.Get("playerDefensePoint", Vec3{}));
  diorama.enemySpawnPoint = root.AddChild("EnemySpawnPoint", data.Get("enemySpawnPoint", Vec3{}));
}

void BuildEnvironment(SceneObject& root, const Data& data) {
  auto& controller = root.Add<EnvironmentAreaController>();
  // AreaManager reads the area from the loaded environment to decide whether a transition is
  // needed.
  data.Required("area", controller.area);
  data.Required("sky", controller.skyColour);
  auto& ground = root.AddChild("Ground").Add<Ground>();
  Read(data, ground);
  controller.groundRenderer = ground;
  if (data.Has("walkable")) controller.navSurface = root.Add<NavMesh>(data.Get<Vec2>("walkable"));
  if (data.Has("props")) {
    for (const Data& prop : data["props"].Items()) AddProp(root, prop);
  }
  if (data.Has("diorama")) AddDiorama(root, data["diorama"]);
}

}  // namespace

Template EnvironmentTemplate(std::string_view resource) {
  const std::string path = fmt::format("environments/{}.json", resource);
  // Checked now and not on instantiation, so that AreaManager can tell a missing file by the empty
  // template and show its fallback.
  if (!Assets::Exists(path)) return {};
  // The root is named after the last part of the path, "Bedroom" for "MenuPrefabs/Bedroom".
  // Without a slash, rfind gives npos, which wraps to 0 when one is added, so the whole name is
  // kept. The path is captured as a copy because the template may outlive the caller's string.
  return {std::string(resource.substr(resource.rfind('/') + 1)), [path](SceneObject& root) {
            Assets::ReadKeptInto(path, [&root](const Data& data) { BuildEnvironment(root, data); });
          }};
}

Template PropTemplate(std::string_view name) {
  // The name is copied into the closure, since the view may no longer be valid when the template
  // is used.
  return {std::string(name), [name = std::string(name)](SceneObject& root) { AddIncludedProp(root, name); }};
}

}  // namespace game
