// The small things that rise over the battlefield: coins where an enemy falls, stars where two units merge.
#pragma once

#include "game/prelude.h"

namespace game {

class StarsContainer;
class UILocLabelBase;
struct AnimalUnit;
enum class Currency;

// Publishes the rectangle of the canvas, on which flyouts are placed.
class UI_RectTransformAccessor : public Component {
 public:
  static inline Ref<RectTransform> transform;

  // Where the battle camera sees the point, in canvas units from the middle.
  static Vec2 CanvasPlacement(Vec3 worldPoint);

  void OnCreate() override;
};

class CurrencyFlyout : public Component {
 public:
  Ref<Image> icon;
  Ref<Text> amountField;
  Ref<CanvasGroup> group;
  float lifespan = 1;
  // Height and opacity over its life, from 0 to 1.
  Curve riseSpeed, fadeSpeed;

  void Initialise(Vec2 position, Currency currency, int amount);
  void UpdatePosition(Vec2 position);
  void Update() override;

 private:
  Vec2 anchor_{0};
  float timeAlive_ = 0;
};

class StarsFlyout : public Component {
 public:
  Ref<CanvasGroup> canvasGroup;
  Ref<StarsContainer> stars;
  Ref<SceneObject> perkUnlockedText;
  Ref<UILocLabelBase> perkUnlockedTextElement;
  Ref<Animator> anim;
  // May be absent.
  Ref<Image> perkImage;
  float yOffset = 0, lifespan = 1;
  // Transparency over its life, from 0 to 1.
  Curve fadeCurve;

  void UpdateInfo(Vec2 position, int animalID, int rank, const AnimalUnit& unit);
  void UpdatePosition(Vec2 position);
  void UpdateStars();
  void FixedUpdate() override;

 private:
  int currentRank_ = 0;
  float timeAlive_ = 0;
};

}  // namespace game
