// How each flyout is filled, rises and fades.
#include "game/screens/hud/flyouts.h"

#include "engine/animation/animator.h"
#include "engine/canvas/canvas.h"
#include "engine/canvas/image.h"
#include "engine/canvas/text.h"
#include "engine/render/camera.h"
#include "game/battle/catalogue/animals_container.h"
#include "game/core/global.h"
#include "game/core/master_manager.h"
#include "game/progression/areas/area_manager.h"
#include "game/ui/global_icons.h"
#include "game/ui/localisation/loc_manager.h"
#include "game/ui/localisation/ui_loc_label_base.h"
#include "game/ui/widgets/stars_container.h"

namespace game {

// Places flyouts on the canvas and plays out their short lives. The accessor publishes its
// rectangle on creation, and CanvasPlacement needs it to turn world points into canvas positions.
// Each flyout is restarted with a position and contents, ages by itself, and deactivates its
// object at the end of its lifespan, ready to be used again.
void UI_RectTransformAccessor::OnCreate() { transform = RectTransform::Of(*this); }

Vec2 UI_RectTransformAccessor::CanvasPlacement(Vec3 worldPoint) {
  // By way of pixels, since in a wide window the camera sees more than the canvas covers.
  const Camera& camera = *MasterManager::AreaManager().GetCamera(MenuAreas::GameArea);
  return transform->ToLocal(Vec2(camera.WorldToScreenPoint(worldPoint)));
}

void CurrencyFlyout::Initialise(Vec2 position, Currency currency, int amount) {
  icon->sprite = Global::globalIcons().currencyIcons[currency];
  amountField->text = std::to_string(amount);
  // The last use may have ended faded out, so opacity and age start afresh. The age must be reset
  // before UpdatePosition, which reads it.
  group->alpha = 1;
  timeAlive_ = 0;
  UpdatePosition(position);
}

void CurrencyFlyout::UpdatePosition(Vec2 position) {
  // The anchor is kept without the rise, so the height never adds up from frame to frame. With a
  // lifespan of 1.1, an age of 0.33 reads the curve at 0.3.
  anchor_ = position;
  RectTransform::Of(*this).anchoredPosition = position + Vec2(0, riseSpeed.Evaluate(timeAlive_ / lifespan));
}

void CurrencyFlyout::Update() {
  timeAlive_ += Time::Delta();
  if (timeAlive_ >= lifespan) return Owner().SetActive(false);
  UpdatePosition(anchor_);
  group->alpha = fadeSpeed.Evaluate(timeAlive_ / lifespan);
}

void StarsFlyout::UpdateInfo(Vec2 position, int animalID, int rank, const AnimalUnit& unit) {
  timeAlive_ = 0;
  canvasGroup->alpha = 1;
  UpdatePosition(position);
  currentRank_ = rank;

  const bool perkRank = rank == MasterManager::AnimalsContainer().GetPerkUnlockRank(animalID);
  perkUnlockedText->SetActive(perkRank);
  // The perk animation is played by name, while the normal one goes through a trigger.
  if (perkRank) {
    perkUnlockedTextElement->SetSubstituteStrings({LocManager::Instance().Get(unit.perkName)});
    anim->Play("Merge_Perk");
  } else {
    anim->SetTrigger("Merge_Normal");
  }
  if (perkImage) perkImage->sprite = unit.perkIcon;
  UpdateStars();
}

void StarsFlyout::UpdateStars() { stars->UpdateStars(currentRank_); }

void StarsFlyout::UpdatePosition(Vec2 position) {
  // The height is constant here, unlike the currency flyout's.
  RectTransform::Of(*this).anchoredPosition = position + Vec2(0, yOffset);
}

void StarsFlyout::FixedUpdate() {
  if (timeAlive_ >= lifespan) return Owner().SetActive(false);
  timeAlive_ += Time::Delta();
  // The curve gives transparency, so it is subtracted from 1.
  canvasGroup->alpha = 1 - fadeCurve.Evaluate(timeAlive_ / lifespan);
}

}  // namespace game
