// Shares a square picture of the game.
#include "game/online/social/share_screen_button.h"

#include "engine/render/camera.h"
#include "engine/render/renderer.h"
#include "engine/scene/input.h"
#include "game/online/analytics/analytics_manager.h"
#include "game/ui/localisation/loc_manager.h"
#include "platform/device.h"
#include "platform/services.h"
#include "platform/settings.h"
#include "platform/share_sheet.h"

namespace game {
namespace {

using platform::Service;

// Takes a square picture of the game, saves it as a PNG and passes it to the platform's share
// sheet with a text. ShareScreenshot stores the path and the text in members, then WriteAndShare
// writes the file and starts DelayedShare, which waits briefly and shares only if the file exists.
// PermissionCallback enters at WriteAndShare, so it relies on the path and text from an earlier
// ShareScreenshot.
constexpr double kFileCheckSeconds = 0.05;

// Frames the middle square of what the view shows.
void Follow(const Camera& view, Camera& camera) {
  camera.Owner().SetPosition(view.Owner().Position());
  camera.Owner().SetRotation(view.Owner().Rotation());
  // Half the height seen at distance 1, narrowed to the width when the view is taller than wide.
  // With a field of 90 degrees and an aspect of 0.5 it is 1 times 0.5, which gives a field of
  // about 53 degrees; a wide view keeps its own.
  const float halfSide = std::tan(glm::radians(view.fieldOfView / 2)) * std::min(view.Aspect(), 1.f);
  camera.fieldOfView = 2 * glm::degrees(std::atan(halfSide));
  camera.cullingMask = view.cullingMask;
  camera.clearColour = view.clearColour;
}

}  // namespace

Bitmap ShareScreenSet::TakeScreenShot() const {
  if (const auto view = Camera::Main(); view && view != cam) Follow(*view, *cam);
  cam->targetTexture = RenderTexture(Vec2i(Screen::Size().x));
  DrawIntoTarget(*cam);
  // Takes the texture away from the camera, so that it no longer draws into it after the picture
  // is read.
  return std::exchange(cam->targetTexture, {}).ReadBack();
}

void ShareScreenButton::ShareScreenshot() {
  const auto& settings = Service<platform::Settings>();
  screenShotPath_ = Service<platform::Device>().dataFolder / screenshotName;
  text_ = LocManager::Instance().Get(screenshotText, Substrings{0});
  if (const std::string store = settings.Get("storeWebAddress"); !store.empty()) {
    text_ += ' ' + store + settings.Get("applicationId");
  }
  WriteAndShare();
}

void ShareScreenButton::PermissionCallback(const std::string& permissionWasGranted) {
  Log::Info("Callback.permissionWasGranted = {}", permissionWasGranted);
  if (permissionWasGranted == "true") {
    WriteAndShare();
  } else {
    AnalyticsManager::SendLegacyEvent("ShareButton_Pressed_Permission_Fail");
  }
}

void ShareScreenButton::WriteAndShare() {
  std::error_code ignored;
  // The old picture goes first, so that the later test for the file cannot be met by an earlier
  // one. The error code keeps a failed removal from throwing.
  std::filesystem::remove(screenShotPath_, ignored);
  if (!ShareScreenSet::Inst->TakeScreenShot().SavePng(screenShotPath_)) {
    return Log::Error("Cannot write the picture to share, {}", screenShotPath_.string());
  }
  StartRoutine(DelayedShare());
  AnalyticsManager::SendLegacyEvent("ShareButton_Pressed_Success");
}

Routine ShareScreenButton::DelayedShare() {
  co_await WaitRealSeconds(kFileCheckSeconds);
  if (std::filesystem::exists(screenShotPath_)) {
    Service<platform::ShareSheet>().Share(text_, screenShotPath_, "image/png");
  }
}

}  // namespace game
