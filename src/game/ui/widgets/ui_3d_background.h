// A 3D scene behind the interface, and the place in it that its camera shows.
#pragma once

#include "game/prelude.h"

namespace game {

enum class UIBackgroundIDs { MainMenu, Characters };

class UI3DBackground : public Component {
 public:
  // The first one created.
  static inline Ref<UI3DBackground> Instance;

  bool disableOnAwake = false;
  // Gets the integer "Location".
  Ref<Animator> cameraAnimator;
  Ref<SceneObject> backgroundContainer;
  Event<> onBGEnabled, onBGDisabled;

  void ToggleVisibility(bool on);
  void SetLocation(int id);
  int GetCurrentLocation() const { return location_; }

  void OnCreate() override;

 private:
  int location_ = 0;
};

struct UI3DBackgroundNotifier {
  static void SetLocation(UIBackgroundIDs location) {
    UI3DBackground::Instance->SetLocation(static_cast<int>(location));
  }
};

}  // namespace game
