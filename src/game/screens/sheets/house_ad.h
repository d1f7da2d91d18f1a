// A full-screen ad for one of the game's own toys: its countdown, and what closing it answers.
#pragma once

#include "game/prelude.h"

namespace game {

class Sheet;
class UILocLabelBase;
struct AnimalUnit;

// Sits on its sheet's object.
class HouseAd : public Component {
 public:
  Ref<UILocLabelBase> countdownText;
  Ref<Slider> progress;
  // Shown during the countdown, and after it.
  std::vector<Ref<SceneObject>> whileCounting, onceFinished;

  // A rewarded ad may be left early, for nothing; an interstitial must be waited out.
  explicit HouseAd(bool rewarded) : rewarded_(rewarded) {}

  // Ads go through the catalogue in turn.
  static const AnimalUnit& NextToy();

  void Close();

  void OnCreate() override { ShowCountdown(); }
  void Update() override;

 private:
  float Length() const { return rewarded_ ? 5 : 3; }
  bool Finished() const { return watched_ >= Length(); }
  std::string ClosingAnswer() const { return rewarded_ && Finished() ? "Watched" : "Close"; }
  void ShowCountdown();

  bool rewarded_;
  float watched_ = 0;
};

// Some ways out of a battle leave the banner switched on, so it steps aside for the screens whose buttons it would
// hide.
class AdBanner : public Component {
 public:
  void LateUpdate() override;
};

}  // namespace game
