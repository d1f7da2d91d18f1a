// What an animator plays: clips, states and the transitions between them.
#pragma once

#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "engine/base/curve.h"
#include "engine/base/named_enum.h"

namespace engine {

class Data;
class SceneObject;

struct ClipEvent {
  // From 0 to 1 through the clip.
  float at = 0;
  std::string name;
  int argument = 0;
};

// Offsets from a bone's rest pose: positions and angles (degrees) add, scales multiply.
NAMED_ENUM(BoneChannel, x, y, z, pitch, yaw, roll, scale, scaleX, scaleY, scaleZ)

struct BoneTrack {
  std::string bone;
  BoneChannel channel = BoneChannel::x;
  // Over the clip's progress, 0 to 1.
  Curve curve;
};

struct AnimationClip {
  // Seconds. A clip of length 0 is a still pose, over after one animation pass.
  float length = 0;
  bool loop = false;
  std::vector<ClipEvent> events;
  // For rigged models; sampled only when drawn.
  std::vector<BoneTrack> tracks;
  // For clips written in code: poses the animator's object for a progress from 0 to 1. It runs in the animation pass,
  // drawn or not, and always ends on exactly 1 unless the clip loops or is interrupted.
  std::function<void(SceneObject&, float)> drive;
};

struct AnimatorState {
  std::string name;
  AnimationClip clip;
  // The state that follows by itself when the clip is over; without one the last pose holds.
  std::string next;
};

struct AnimatorTransition {
  // Empty means any state. Such a transition restarts its own target only on a trigger.
  std::string from;
  std::string to;
  // All of these that are given must hold: a trigger, which is used up; a bool that is set; a bool that is clear.
  std::string trigger;
  std::string when;
  std::string unless;
  // Waits until `from` has played this far, from 0 to 1.
  float after = 0;
};

// Starts in its first state. Of the transitions that could fire, the first listed does.
struct AnimatorLayer {
  std::vector<AnimatorState> states;
  std::vector<AnimatorTransition> transitions;
};

struct AnimatorController {
  std::vector<AnimatorLayer> layers;
  // Seconds over which a rig's pose fades from one state into the next. Logic switches at once.
  float blendTime = 0.08f;
};

// { "blendTime": 0.08, "layers": [{
//     "states": { "Swing": { "length": 0.5, "loop": false, "next": "Idle",
//                            "events": [{ "at": 0.4, "name": "RelayEvent", "argument": 0 }],
//                            "tracks": { "armR.pitch": [[0, 0], [0.4, -120], [1, 0]] } } },
//     "transitions": [{ "from": "Idle", "to": "Swing", "trigger": "Attack" }] }] }
void Read(const Data& data, AnimatorController& controller);
void Read(const Data& data, AnimatorLayer& layer);
void Read(const Data& data, AnimationClip& clip);
void Read(const Data& data, AnimatorTransition& transition);
void Read(const Data& data, ClipEvent& event);

}  // namespace engine
