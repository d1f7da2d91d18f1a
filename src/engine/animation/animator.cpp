// An animation state machine.
#include "engine/animation/animator.h"

#include <algorithm>
#include <cmath>

#include "engine/base/prefetch.h"
#include "engine/scene/frame_time.h"
#include "engine/scene/scene_object.h"

namespace engine {
namespace {

// Plays one state per layer of a shared controller: Animate takes at most one listed transition
// for a layer, then advances its clip and raises the events passed on the way. Enter switches
// states and only queues the exit, which RaiseExits reports at the start or end of a pass. Drives
// and listeners may call Play or replace the controller meanwhile, so Restarted is asked before a
// layer is used further. Looping progress counts on past 1, and PoseProgress folds it into one
// lap: 2.25 gives 0.25 in a loop, but 1 otherwise.
float PoseProgress(const AnimationClip& clip, double progress) {
  if (clip.length <= 0) return 1;
  return static_cast<float>(clip.loop ? progress - std::floor(progress) : std::min(progress, 1.0));
}

}  // namespace

Animator::Animator(AnimatorController controller)
    : Animator(std::make_shared<const AnimatorController>(std::move(controller))) {}

void Animator::SetController(std::shared_ptr<const AnimatorController> controller) {
  controller_ = std::move(controller);
  // The layers point at states inside the controller, so they must be rebuilt as soon as it is
  // replaced.
  Rewind();
}

// New layers are fresh, so events at progress 0 fire and transitions are tried on the next pass.
// Exits still queued are dropped without being raised.
void Animator::Rewind() {
  layers_.clear();
  pendingExits_.clear();
  if (!controller_) return;
  for (const AnimatorLayer& layer : controller_->layers) layers_.push_back({&layer.states.at(0)});
}

void Animator::OnDisable() {
  if (Owner().ActiveInHierarchy()) return;
  parameters_.clear();
  Rewind();
}

void Animator::On(std::string eventName, Action action) {
  onClipEvent.Subscribe([name = std::move(eventName), action = std::move(action)](const ClipEvent& event) {
    if (event.name == name) action();
  });
}

void Animator::SetFloat(std::string_view name, float value) {
  const auto found = std::ranges::find(parameters_, name, &std::pair<std::string, float>::first);
  if (found == parameters_.end()) {
    parameters_.emplace_back(name, value);
  } else if (std::exchange(found->second, value) == value) {
    // An unchanged value cannot change the outcome of a condition, so the layers need not search
    // their transitions again.
    return;
  }
  for (Playback& layer : layers_) layer.mayTransition = true;
}

float Animator::GetFloat(std::string_view name) const {
  const auto found = std::ranges::find(parameters_, name, &std::pair<std::string, float>::first);
  return found == parameters_.end() ? 0 : found->second;
}

const AnimatorState* Animator::FindState(std::size_t layer, std::string_view name) const {
  if (layer >= layers_.size()) return nullptr;
  const auto& states = controller_->layers[layer].states;
  const auto found = std::ranges::find(states, name, &AnimatorState::name);
  return found == states.end() ? nullptr : &*found;
}

void Animator::Play(std::string_view name, int layer, float progress) {
  const AnimatorState* state = FindState(layer, name);
  if (!state) return;
  Enter(layer, *state, progress);
  if (state->clip.drive) state->clip.drive(Owner(), PoseProgress(state->clip, progress));
}

std::string_view Animator::CurrentState(int layer) const {
  return layer < std::ssize(layers_) ? layers_[layer].state->name : std::string_view{};
}

float Animator::Progress(int layer) const {
  return layer < std::ssize(layers_) ? static_cast<float>(layers_[layer].progress) : 0;
}

bool Animator::InTransition(int layer) const { return layer < std::ssize(layers_) && layers_[layer].fadeLeft > 0; }

void Animator::Enter(std::size_t layer, const AnimatorState& state, double progress) {
  // The new Playback starts with `fresh` and `mayTransition` set. Restarted relies on the first to
  // notice that a callback has moved the layer.
  const Playback old = std::exchange(layers_[layer], {&state, progress});
  // Only bone tracks need a fade. The old pose is held at its present progress, not played on, and
  // if the old state was itself still fading in, the pose before it is dropped.
  if (!old.state->clip.tracks.empty() || !state.clip.tracks.empty()) {
    layers_[layer].fading = old.state;
    layers_[layer].fadingProgress = PoseProgress(old.state->clip, old.progress);
    layers_[layer].fadeLeft = controller_->blendTime;
  }
  // Restarting a state does not leave it.
  if (old.state != &state && onStateExit.HasSubscribers()) pendingExits_.emplace_back(old.state->name, layer);
}

void Animator::Prefetch() const { PrefetchMemory(layers_.data(), layers_.size() * sizeof(Playback)); }

void Animator::Animate() {
  const float seconds = (unscaledTime ? Time::UnscaledDelta() : Time::Delta()) * speed;
  // Reports the exits that Play has queued since the last pass; the call at the end reports those
  // of this pass.
  RaiseExits();
  // The layer count and IsRunning are read anew each round, because a callback can change both.
  for (std::size_t layer = 0; layer < layers_.size() && IsRunning(); ++layer) {
    if (layers_[layer].mayTransition) TakeTransition(layer);
    Advance(layer, seconds);
  }
  RaiseExits();
}

void Animator::TakeTransition(std::size_t layer) {
  Playback& playback = layers_[layer];
  playback.mayTransition = false;
  for (const AnimatorTransition& transition : controller_->layers[layer].transitions) {
    // Without the test on the target, a transition from any state whose `when` stays set would
    // enter its target anew on every pass, and that clip would never get beyond its start.
    const bool applies = transition.from.empty() ? !transition.trigger.empty() || transition.to != playback.state->name
                                                 : transition.from == playback.state->name;
    if (!applies || (!transition.trigger.empty() && !GetBool(transition.trigger)) ||
        (!transition.when.empty() && !GetBool(transition.when)) ||
        (!transition.unless.empty() && GetBool(transition.unless))) {
      continue;
    }
    // Too early: the trigger stays set and the layer looks again next pass, while transitions
    // further down the list may still fire now. With `after` 0.5, a clip of 2 seconds has to play
    // for 1 second.
    if (playback.progress < transition.after) {
      playback.mayTransition = true;
      continue;
    }
    // Parameters are shared by all layers, so when several wait for one trigger, the first layer
    // to use it takes it from the rest.
    if (!transition.trigger.empty()) ResetTrigger(transition.trigger);
    if (const AnimatorState* target = FindState(layer, transition.to)) Enter(layer, *target, 0);
    return;
  }
}

void Animator::Advance(std::size_t layer, float seconds) {
  Playback& playback = layers_[layer];
  const AnimatorState& state = *playback.state;
  const AnimationClip& clip = state.clip;
  playback.fadeLeft = std::max(0.f, playback.fadeLeft - seconds);

  const bool loops = clip.loop && clip.length > 0;
  const double from = playback.progress;
  // A step of 0.1 seconds in a clip of 0.5 adds 0.2. A clip without length is over at once.
  double to = clip.length > 0 ? from + seconds / clip.length : 1;
  if (!loops) to = std::min(to, 1.0);
  const bool fresh = std::exchange(playback.fresh, false);
  // A clip that is over stops here, so its drive and last events do not repeat. A fresh state goes
  // on even if no time has passed, for its first pose and the events at its start.
  if (to == from && !fresh) return;
  // Stored before any callback runs, so that a Play from inside one is not overwritten.
  playback.progress = to;

  if (clip.drive || !clip.events.empty()) {
    const auto keepAlive = controller_;  // A listener may replace it.
    if (clip.drive) clip.drive(Owner(), PoseProgress(clip, to));
    // Once a callback has moved the layer, the old state's `next` must not replace what it chose.
    if (Restarted(layer) || !RaiseEvents(layer, from, to, fresh)) return;
  }
  // A looping clip that names a `next` also moves on, once its first lap is complete.
  if (state.next.empty() || to < 1) return;
  if (const AnimatorState* next = FindState(layer, state.next)) Enter(layer, *next, 0);
}

bool Animator::RaiseEvents(std::size_t layer, double from, double to, bool includeFrom) {
  const AnimationClip& clip = layers_[layer].state->clip;
  const double lastLap = clip.loop ? std::floor(to) : 0;
  // A loop going from 0.9 to 2.3 covers laps 0 to 2, so an event at 0.2 fires at 1.2 and 2.2,
  // while 0.2 itself is already past.
  for (double lap = clip.loop ? std::floor(from) : 0; lap <= lastLap; ++lap) {
    for (const ClipEvent& event : clip.events) {
      const double at = lap + event.at;
      // The start is left out and the end included, so an event exactly between two passes fires
      // in the earlier one only.
      if (at > to || at < from || (at == from && !includeFrom)) continue;
      Guarded([&] { onClipEvent.Raise(event); });
      if (Restarted(layer)) return false;
    }
  }
  return true;
}

void Animator::RaiseExits() {
  if (pendingExits_.empty()) return;
  // The queue is emptied first, so an exit queued by a listener waits for the next call instead of
  // changing the list under this loop.
  for (const auto& exit : std::exchange(pendingExits_, {})) {
    Guarded([&] { onStateExit.Raise(exit.first, exit.second); });
  }
}

void Animator::SamplePose(const std::function<void(const BoneTrack&, float, float)>& visit) const {
  const auto sample = [&](const AnimationClip& clip, float progress, float weight) {
    for (const BoneTrack& track : clip.tracks) visit(track, track.curve.Evaluate(progress), weight);
  };
  for (const Playback& layer : layers_) {
    // With a blendTime of 0.08 and 0.02 seconds left, the old pose weighs 0.25 and the new one
    // 0.75. A blendTime of 0 leaves nothing to fade, so the division is skipped.
    const float fadingWeight = layer.fadeLeft > 0 ? layer.fadeLeft / controller_->blendTime : 0;
    if (fadingWeight > 0) sample(layer.fading->clip, layer.fadingProgress, fadingWeight);
    sample(layer.state->clip, PoseProgress(layer.state->clip, layer.progress), 1 - fadingWeight);
  }
}

}  // namespace engine
