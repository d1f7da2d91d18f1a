// The fixture for tests of the canvas: one root, at half scale on the 540x960 screen, and a finger.
#pragma once

#include "engine/canvas/canvas.h"
#include "engine/canvas/image.h"
#include "engine/scene/input.h"
#include "support/world_test.h"

namespace test {

class CanvasTest : public WorldTest {
 protected:
  CanvasTest() {
    root.Add<engine::Canvas>();
    root.Add<engine::GraphicRaycaster>();
  }

  // A plain white image, placed from its parent's bottom left corner.
  static engine::SceneObject& Box(engine::SceneObject& parent, engine::Vec2 size, engine::Vec2 position = {}) {
    engine::SceneObject& box = parent.AddChild("Box");
    box.Add<engine::Image>().GetRect().Place(engine::anchor::kBottomLeft, size, position);
    return box;
  }

  // Each takes a frame; points are in pixels.
  void MoveTo(engine::Vec2 point) {
    engine::Input::MovePointer(point);
    RunFrames();
  }
  void Press(engine::Vec2 point) {
    engine::Input::MovePointer(point);
    engine::Input::PressPointer();
    RunFrames();
  }
  void Release() {
    engine::Input::ReleasePointer();
    RunFrames();
  }
  void Tap(engine::Vec2 point) {
    Press(point);
    Release();
  }

  engine::SceneObject& root = engine::CreateObject("Canvas");
};

}  // namespace test
