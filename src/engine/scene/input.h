// What the player does this frame. The mouse is the one touch, Escape the back key and the wheel the pinch.
// Positions are pixels from the bottom left of the screen.
#pragma once

#include <optional>
#include <string>

#include "engine/base/math.h"

namespace engine {

enum class TouchPhase { Began, Moved, Stationary, Ended };

struct Touch {
  TouchPhase phase = TouchPhase::Began;
  Vec2 position;
  Vec2 delta;
};

enum class Key { Back, Enter, Backspace, Space, F12 };

class Input {
 public:
  // None while the button is up. Every press gets a Began frame and a later Ended frame, however short it was.
  static std::optional<Touch> CurrentTouch();
  static Vec2 PointerPosition();
  static bool PointerHeld();
  // Notches this frame; positive is away from the player.
  static float Wheel();
  // True in the frame in which the key went down.
  static bool KeyDown(Key key);
  // Hides the key from whoever asks later in this frame.
  static void ConsumeKey(Key key);
  // UTF-8 typed this frame.
  static const std::string& TypedText();

  // The host reports events through these; they show from the next frame.
  static void MovePointer(Vec2 position);
  static void PressPointer();
  static void ReleasePointer();
  static void TurnWheel(float notches);
  static void PressKey(Key key);
  static void Type(const std::string& text);

 private:
  friend class World;
  static void BeginFrame();
};

class Screen {
 public:
  // In pixels.
  static Vec2i Size();
  static void SetSize(Vec2i size);
  static float Dpi();
  static void SetDpi(float dpi);
};

}  // namespace engine
