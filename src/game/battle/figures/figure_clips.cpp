// Assembles figures' animator controllers.
#include "game/battle/figures/figure_clips.h"

#include "engine/base/assets.h"
#include "game/battle/figures/animal.h"

namespace game {
namespace {

// Layer 0 plays one action at a time, from its first state and back to it. Layer 1 stands, walks and holds poses.
constexpr std::size_t kActions = 0, kLocomotion = 1;
constexpr float kBossSlowdown = 1.6f;

// The name of a file in assets/clips/moves, or { "move": name, "events": [...] } to give it other events.
std::string MoveFile(const Data& data) {
  return fmt::format("clips/moves/{}.json", data.IsText() ? data.As<std::string>() : data.Get<std::string>("move"));
}

std::string ControllerFile(const Data& clips) { return fmt::format("clips/{}.json", clips.Get<std::string>("rig")); }

AnimationClip ReadMove(const Data& data) {
  AnimationClip clip = Assets::Load<AnimationClip>(MoveFile(data));
  if (data.IsObject()) data.Optional("events", clip.events);
  return clip;
}

AnimatorState& AttackState(const Data& clips, AnimatorController& controller) {
  auto& states = controller.layers[kActions].states;
  const auto found = std::ranges::find(states, "Attack", &AnimatorState::name);
  clips.Check(found != states.end(), "the rig's controller needs the state \"Attack\"");
  return *found;
}

AnimatorController ReadBase(const Data& clips) {
  auto controller = Assets::Load<AnimatorController>(ControllerFile(clips));
  clips.Check(controller.layers.size() > kLocomotion, "the rig's controller needs two layers");
  AnimationClip& attack = AttackState(clips, controller).clip;
  if (clips.Has("attack")) attack = ReadMove(clips["attack"]);
  // The hit is relayed event 0, or the event "Attack" that the older species listen to. Without it the target never
  // loses health, and neither side ever wins.
  const bool hits = std::ranges::any_of(attack.events, [](const ClipEvent& event) {
    return (event.name == "RelayEvent" && event.argument == 0) || event.name == "Attack";
  });
  clips.Check(hits, "the attack must raise event 0 or \"Attack\", or it never hits");
  return controller;
}

// A trigger waits until the action in hand has raised its last event, so no hit is lost and no special is left hanging.
void LinkActions(AnimatorLayer& layer, const std::vector<std::string>& triggers) {
  for (const std::string& trigger : triggers) {
    for (const AnimatorState& from : layer.states) {
      if (from.clip.loop) continue;
      const float after = from.clip.events.empty() ? 0 : from.clip.events.back().at;
      layer.transitions.push_back({.from = from.name, .to = trigger, .trigger = trigger, .after = after});
    }
  }
}

// While its bool is set the pose replaces standing and walking.
void AddPose(AnimatorLayer& layer, const std::string& name, AnimationClip clip) {
  for (const AnimatorState& from : layer.states) {
    layer.transitions.insert(layer.transitions.begin(), {.from = from.name, .to = name, .when = name});
  }
  layer.transitions.push_back({.from = name, .to = layer.states.front().name, .unless = name});
  layer.states.push_back({name, std::move(clip)});
}

}  // namespace

std::shared_ptr<const AnimatorController> ReadFigureClips(const Data& clips) {
  AnimatorController controller = ReadBase(clips);
  AnimatorLayer& actions = controller.layers[kActions];
  std::vector<std::string> triggers;
  if (clips.Has("triggers")) {
    for (const auto& [name, move] : clips["triggers"].Members()) {
      actions.states.push_back({name, ReadMove(move), actions.states.front().name});
      triggers.push_back(name);
    }
  }
  triggers.emplace_back("Attack");
  LinkActions(actions, triggers);
  if (clips.Has("poses")) {
    for (const auto& [name, move] : clips["poses"].Members()) {
      AddPose(controller.layers[kLocomotion], name, ReadMove(move));
    }
  }
  return std::make_shared<const AnimatorController>(std::move(controller));
}

void CheckClipNames(const Data& clips, const ClipNames& used) {
  if (clips.Has("triggers")) clips["triggers"].Members(used.triggers);
  if (clips.Has("poses")) clips["poses"].Members(used.poses);
}

std::shared_ptr<const AnimatorController> ReadBossClips(const Data& clips) {
  AnimatorController controller = ReadBase(clips);
  AttackState(clips, controller).clip.length *= kBossSlowdown;
  LinkActions(controller.layers[kActions], {"Attack"});
  return std::make_shared<const AnimatorController>(std::move(controller));
}

std::vector<std::string> ClipFiles(const Data& clips) {
  std::vector<std::string> files{ControllerFile(clips)};
  if (clips.Has("attack")) files.push_back(MoveFile(clips["attack"]));
  for (const std::string_view key : {"triggers", "poses"}) {
    if (!clips.Has(key)) continue;
    for (const auto& [name, move] : clips[key].Members()) files.push_back(MoveFile(move));
  }
  return files;
}

}  // namespace game
