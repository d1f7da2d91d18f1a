// Shares a square picture of the game.
#pragma once

#include <filesystem>
#include <string>

#include "engine/render/bitmap.h"
#include "game/prelude.h"
#include "game/ui/localisation/loc_ids.h"

namespace game {

// Holds the camera that takes the picture.
class ShareScreenSet : public Component {
 public:
  // The last one created.
  static inline Ref<ShareScreenSet> Inst;

  // Disabled, so that it draws only for a picture.
  Ref<Camera> cam;

  // The middle of the present view, as wide as the screen.
  Bitmap TakeScreenShot() const;

  void OnCreate() override { Inst = this; }
};

// Add it to a button's object and bind the button to ShareScreenshot.
class ShareScreenButton : public Component {
 public:
  std::string screenshotName = "screenshot.png";
  // Its placeholder stands for a number.
  LocIDs screenshotText = LocIDs::Sheet_Share_Text;

  void ShareScreenshot();
  // The platform's answer to a permission request: "true" shares the last text again.
  void PermissionCallback(const std::string& permissionWasGranted);

 private:
  void WriteAndShare();
  Routine DelayedShare();

  std::filesystem::path screenShotPath_;
  std::string text_;
};

}  // namespace game
