// An animation state machine. It is game logic: it runs, and raises its events, whether or not anything is drawn.
#pragma once

#include <memory>
#include <string_view>
#include <vector>

#include "engine/animation/animator_controller.h"
#include "engine/base/event.h"
#include "engine/scene/component.h"

namespace engine {

// Disabling it freezes it; deactivating its object also sends it back to its first states and clears its parameters.
class Animator : public EngineComponent {
 public:
  float speed = 1;
  // Interface animators set this, so that they run while the game is paused.
  bool unscaledTime = false;

  // Each clip event fires exactly once per play, however long the frame.
  Event<const ClipEvent&> onClipEvent;
  // With the state's name and layer. Fires in the animation pass, never inside Play, and also on interruption.
  Event<const std::string&, int> onStateExit;

  Animator() = default;
  explicit Animator(std::shared_ptr<const AnimatorController> controller) { SetController(std::move(controller)); }
  explicit Animator(AnimatorController controller);

  void SetController(std::shared_ptr<const AnimatorController> controller);
  const std::shared_ptr<const AnimatorController>& Controller() const { return controller_; }

  // Calls the action at every clip event of that name.
  void On(std::string eventName, Action action);

  // A trigger stays set until a transition uses it. A parameter that no transition reads is only remembered.
  void SetTrigger(std::string_view name) { SetFloat(name, 1); }
  void ResetTrigger(std::string_view name) { SetFloat(name, 0); }
  void SetBool(std::string_view name, bool value) { SetFloat(name, value ? 1 : 0); }
  void SetInteger(std::string_view name, int value) { SetFloat(name, static_cast<float>(value)); }
  void SetFloat(std::string_view name, float value);
  bool GetBool(std::string_view name) const { return GetFloat(name) != 0; }
  float GetFloat(std::string_view name) const;

  // Enters the state, anew if it is the current one, and applies its `drive` at once. An unknown state is ignored.
  void Play(std::string_view state, int layer = 0, float progress = 0);
  // Empty without a controller.
  std::string_view CurrentState(int layer = 0) const;
  // Counts on past 1 with every loop.
  float Progress(int layer = 0) const;
  bool InTransition(int layer = 0) const;

  // Visits every bone track that shapes the present pose, with its value and its weight from 0 to 1.
  void SamplePose(const std::function<void(const BoneTrack&, float value, float weight)>& visit) const;

  void Animate() override;
  void Prefetch() const override;
  void OnDisable() override;

 private:
  struct Playback {
    const AnimatorState* state = nullptr;
    double progress = 0;
    // Events at `progress` itself are still to fire.
    bool fresh = true;
    // A parameter or the state has changed, or a transition waits for its time.
    bool mayTransition = true;
    const AnimatorState* fading = nullptr;
    float fadingProgress = 0, fadeLeft = 0;
  };

  void Rewind();
  const AnimatorState* FindState(std::size_t layer, std::string_view name) const;
  void Enter(std::size_t layer, const AnimatorState& state, double progress);
  void TakeTransition(std::size_t layer);
  void Advance(std::size_t layer, float seconds);
  // Whether a listener has started the layer anew since Advance began with it.
  bool Restarted(std::size_t layer) const { return layer >= layers_.size() || layers_[layer].fresh; }
  // False if a listener moved the layer elsewhere.
  bool RaiseEvents(std::size_t layer, double from, double to, bool includeFrom);
  void RaiseExits();

  std::shared_ptr<const AnimatorController> controller_;
  std::vector<Playback> layers_;
  std::vector<std::pair<std::string, float>> parameters_;
  std::vector<std::pair<std::string, int>> pendingExits_;
};

}  // namespace engine
