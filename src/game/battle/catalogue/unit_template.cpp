// A unit's template: the group on the root, and below it each figure with its body, pivots and components.
#include "game/battle/catalogue/unit_template.h"

#include "engine/base/assets.h"
#include "engine/navigation/nav_agent.h"
#include "engine/physics/collider.h"
#include "engine/render/model.h"
#include "game/battle/figures/animal.h"
#include "game/battle/figures/animal_fx_controller.h"
#include "game/battle/figures/animal_prefab_container.h"
#include "game/battle/figures/animal_stat_modifier.h"
#include "game/battle/figures/figure_clips.h"
#include "game/battle/figures/toy_visual.h"
#include "game/battle/toys/figure_classes.h"
#include "game/core/saved_anim_curve.h"

namespace game {
namespace {

// Under a tile, so that a finger between two units picks neither; low, so that a unit does not hide the tile behind it.
constexpr float kPickMargin = 0.1f;
constexpr float kPickHeight = 0.9f;

struct Blueprint {
  Data perk;
  FigureClass addFigure = nullptr;
  Vec2i size{1, 1};
  std::vector<Vec3> figures{Vec3{}};
  std::vector<float> rankScales;
  AnimalStats stats;
  std::string baseName;
  std::shared_ptr<const VisualSettings> visual;
  // Of one figure at scale 1. A flyer's height reaches from the ground to its top, so that shots can touch it.
  float radius = 0, height = 0;
  Vec3 muzzle;
  EnumArray<AnimalPFX, PFXContainer> effects;
  EnumArray<ModifiableAnimalStats, AnimalPFX> buffModifiers, debuffModifiers;
};

AnimalFXController& AddEffects(SceneObject& figure, SceneObject& design, const Blueprint& plan) {
  const float lift = plan.visual->lift, middle = (lift + plan.height) / 2;
  EnumArray<PfxPivots, Vec3> points;
  points[PfxPivots::Head] = {0, plan.height, 0};
  points[PfxPivots::Attack] = {0, middle, plan.radius + 0.3f};
  points[PfxPivots::Walk] = {0, lift, -plan.radius / 2};
  points[PfxPivots::Ability] = plan.muzzle;
  points[PfxPivots::Material] = {0, middle, 0};
  points[PfxPivots::Death] = points[PfxPivots::Buff] = {0, lift, 0};

  auto& effects = figure.Add<AnimalFXController>();
  for (const PfxPivots pivot : EnumValues<PfxPivots>()) {
    effects.pivots[pivot] = design.AddChild(std::string(EnumName(pivot)), points[pivot]);
  }
  effects.pfxContainers = plan.effects;
  effects.buffModifiers = plan.buffModifiers;
  effects.debuffModifiers = plan.debuffModifiers;
  return effects;
}

Animal& BuildFigure(SceneObject& object, AnimalPrefabContainer& group, const Blueprint& plan) {
  object.tag = "Animal";
  auto& agent = object.Add<NavAgent>();
  agent.radius = plan.radius;
  agent.airborne = plan.visual->lift > 0;
  agent.SetEnabled(false);

  auto& references = object.Add<ToyReferences>();
  references.prefabContainer = group;
  references.designContainer = object.AddChild("DesignContainer");
  references.statModifier = object.Add<AnimalStatModifier>();
  references.collisionCollider = object.Add<Collider>(CapsuleShape{plan.radius, plan.height}, kUp * plan.height / 2.f);
  references.collisionCollider->SetEnabled(false);

  Animal& figure = plan.addFigure(object);
  figure.stats = plan.stats;
  figure.meshContainerNameBase = plan.baseName;
  figure.visual = plan.visual;
  figure.fxController = AddEffects(object, *references.designContainer, plan);
  figure.Configure(plan.perk);
  return figure;
}

void BuildUnit(SceneObject& root, const Blueprint& plan) {
  root.tag = "Animal";
  auto& group = root.Add<AnimalPrefabContainer>();
  group.size = plan.size;
  group.animalScalesFloat = plan.rankScales;
  group.sheenCurve = &Assets::Load<SavedAnimCurve>("units/sheen.json");
  const Vec3 pickSize{plan.size.x - kPickMargin, kPickHeight + plan.visual->lift, plan.size.y - kPickMargin};
  group.gridCollider = root.Add<Collider>(BoxShape{pickSize}, kUp * pickSize.y / 2.f);
  group.starsPopupTransform = root.AddChild("StarsPopup", kUp * plan.height);
  for (const Vec3& offset : plan.figures) {
    group.animals.emplace_back(BuildFigure(root.AddChild("Figure", offset), group, plan));
  }
}

void ReadLook(const Data& data, Blueprint& plan) {
  const Data look = data["visual"];
  look.Required("model", plan.baseName);
  Model::Require(look["model"], ToyModelName(""), plan.baseName);
  auto visual = look.As<VisualSettings>();
  visual.controller = ReadFigureClips(data["clips"]);
  visual.shadowRadius = plan.radius * 1.35f;
  for (const Vec3& offset : plan.figures) visual.previewPoses.push_back({offset});
  plan.visual = std::make_shared<const VisualSettings>(std::move(visual));
}

}  // namespace

void AttachUnitTemplate(const Data& data, const Data& defaults, AnimalUnit& unit) {
  Blueprint plan{data["perk"]};
  const auto className = data.Get<std::string>("class");
  plan.addFigure = FindFigureClass(className);
  if (!plan.addFigure) data["class"].FailNotAmong(className, FigureClassNames(), "no such class");
  plan.stats = unit.stats;
  data.Optional("size", plan.size);
  data.Optional("figures", plan.figures);
  data["body"].Required("radius", plan.radius);
  data["body"].Required("height", plan.height);
  plan.muzzle = data["body"].Get("muzzle", Vec3{0, plan.height / 2, plan.radius});
  data.Check(plan.size.x > 0 && plan.size.y > 0 && !plan.figures.empty() && plan.radius > 0 && plan.height > 0,
             "a unit needs a footprint, a figure and a body");
  ReadLook(data, plan);

  defaults.Required("rankScales", plan.rankScales);
  defaults.Required("buffModifiers", plan.buffModifiers);
  defaults.Required("debuffModifiers", plan.debuffModifiers);
  // Each layer sets the effect slots it names, over those before it; a slot that none names plays nothing.
  Read(defaults["effects"], SomeMembersOf{plan.effects});
  Read(defaults["effectsBySize"][EnumName(unit.previewSize)], SomeMembersOf{plan.effects});
  if (data.Has("effects")) Read(data["effects"], SomeMembersOf{plan.effects});

  unit.size = plan.size;
  unit.figureCount = static_cast<int>(plan.figures.size());
  unit.model = ToyModelName(plan.baseName);
  unit.clipFiles = ClipFiles(data["clips"]);
  const auto shared = std::make_shared<const Blueprint>(std::move(plan));
  unit.prefab = {className, [shared](SceneObject& root) { BuildUnit(root, *shared); }};
  // A figure's class reads its perk as the figure is built, so one is built now, off the scene, before the file is
  // finished: a key that the class never asks for then stops the load rather than the first battle.
  // Its clip names are known only then, for a class may take them from its perk.
  SceneObject probe(className);
  BuildUnit(probe, *shared);
  CheckClipNames(data["clips"], probe.Get<AnimalPrefabContainer>()->animals.front()->UsedClipNames());
}

}  // namespace game
