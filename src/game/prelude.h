// The engine's everyday names, which all game code uses unqualified.
#pragma once

#include "engine/base/curve.h"
#include "engine/base/event.h"
#include "engine/base/log.h"
#include "engine/base/math.h"
#include "engine/base/named_enum.h"
#include "engine/base/numbers.h"
#include "engine/base/random.h"
#include "engine/base/run_state.h"
#include "engine/scene/frame_time.h"
#include "engine/scene/scene_object.h"

// So that a header can hold a Ref to one of these without including it.
namespace engine {
class Animator;
class Button;
class Camera;
class Canvas;
class CanvasGroup;
class Collider;
class Data;
class Image;
class LineRenderer;
class ModelRenderer;
class NavAgent;
class ParticleSystem;
class RectTransform;
class ScrollView;
class Slider;
class Text;
class TextInput;
}  // namespace engine

namespace game {
using namespace engine;
}
