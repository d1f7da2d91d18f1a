// Shows the title art, and lets the main scene in once the art has faded and analytics has started. A fault on the way
// stops the game.
#pragma once

#include "game/prelude.h"

namespace game {

// Its object must outlive the loading scene, or the end of the load is never reported.
class MainSceneLoader : public Component {
 public:
  // The picture, and a layer over it that hides its going. Either may be absent.
  Ref<CanvasGroup> splashCanvasGroup, fadeCanvasGroup;
  // Opacity per second; above 0.
  float fadeSpeed = 1;
  int mainSceneIndex = 1;
  float splashWaitTime = 3;

  void Start() override;
  void Update() override;
  // Until the master manager has started, which then saves at a loss of focus, this waits for the disk: what the start
  // has changed, such as the answer to the consent sheet, would otherwise be lost to a kill that follows.
  void OnApplicationFocus(bool focused) override;

 private:
  Routine FadeSplash();
  Routine FadeTo(float opacity);
  Routine LoadMainScene(int sceneIndex);

  bool splashShown_ = false;
  // Made as the loading scene is built, before any of its steps runs; a restart's loader counts only its own start.
  const int faultsBefore_ = Log::FaultCount();
};

}  // namespace game
