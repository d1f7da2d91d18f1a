// Reads animator controllers from data.
#include "engine/animation/animator_controller.h"

#include <algorithm>

#include "engine/base/data.h"

namespace engine {

// Turns parsed data into the controller that an animator plays, from its layers down to single
// clip events, and fails on values that could not be played. Clips and events check their own
// numbers, while names of states are checked by the layer, the one place where all of its states
// are known.
void Read(const Data& data, ClipEvent& event) {
  data.Required("at", event.at);
  data.Required("name", event.name);
  data.Optional("argument", event.argument);
  data.Check(event.at >= 0 && event.at <= 1, "\"at\" must lie between 0 and 1");
}

void Read(const Data& data, AnimationClip& clip) {
  data.Optional("length", clip.length);
  data.Optional("loop", clip.loop);
  data.Optional("events", clip.events);
  // A still pose may have length 0, but a loop may not, since it would have no lap to repeat.
  data.Check(clip.length > 0 || (clip.length == 0 && !clip.loop), "the clip needs a positive length");
  // Animator::RaiseEvents walks a lap's events as listed, so this order is the order in which they
  // fire. Equal times are allowed.
  data.Check(std::ranges::is_sorted(clip.events, {}, &ClipEvent::at), "events must be in order");
  if (!data.Has("tracks")) return;
  for (const auto& [key, curve] : data["tracks"].Members()) {
    // The last dot divides the key, so a bone's name may hold dots itself: "arm.left.pitch" is
    // channel pitch of bone "arm.left".
    const auto dot = key.rfind('.');
    curve.Check(dot != key.npos, "expected a key such as \"head.pitch\"");
    const auto channel = ParseEnum<BoneChannel>(key.substr(dot + 1));
    if (!channel) curve.FailNotAmong(key.substr(dot + 1), EnumNames<BoneChannel>(), "no such channel of a bone");
    clip.tracks.push_back({key.substr(0, dot), *channel, curve.As<Curve>()});
  }
}

void Read(const Data& data, AnimatorTransition& transition) {
  data.Optional("from", transition.from);
  data.Required("to", transition.to);
  data.Optional("trigger", transition.trigger);
  data.Optional("when", transition.when);
  data.Optional("unless", transition.unless);
  data.Optional("after", transition.after);
}

void Read(const Data& data, AnimatorLayer& layer) {
  const Data states = data["states"];
  for (const auto& [name, state] : states.Members()) {
    // The order is kept, because an animator starts the layer in the first of these states.
    layer.states.push_back({name, state.As<AnimationClip>(), state.Get<std::string>("next", "")});
  }
  data.Check(!layer.states.empty(), "a layer needs a state");
  data.Optional("transitions", layer.transitions);

  // These views point into the states' own strings, so they are taken only once the list has
  // stopped growing.
  std::vector<std::string_view> names;
  for (const auto& state : layer.states) names.push_back(state.name);
  // An empty name is no state: it means any.
  const auto checkState = [&names](const Data& holder, std::string_view key) {
    const auto name = holder.Get<std::string>(key, "");
    if (!name.empty() && std::ranges::find(names, name) == names.end()) {
      holder[key].FailNotAmong(name, names, fmt::format("there is no state \"{}\"", name));
    }
  };
  // Checked after all states are read, so `next` may name a state that comes later. The animator
  // passes over an unknown name in silence, so a misspelling has to be caught here.
  for (const auto& [_, state] : states.Members()) checkState(state, "next");
  if (!data.Has("transitions")) return;
  for (const Data& transition : data["transitions"].Items()) {
    checkState(transition, "from");
    checkState(transition, "to");
  }
}

void Read(const Data& data, AnimatorController& controller) {
  data.Required("layers", controller.layers);
  data.Optional("blendTime", controller.blendTime);
}

}  // namespace engine
