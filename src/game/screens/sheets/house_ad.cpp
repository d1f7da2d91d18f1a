// A full-screen ad for one of the game's own toys.
#include "game/screens/sheets/house_ad.h"

#include "engine/canvas/slider.h"
#include "game/battle/catalogue/animals_container.h"
#include "game/core/master_manager.h"
#include "game/screens/sheets/sheet.h"
#include "game/ui/kit/motion.h"
#include "game/ui/localisation/ui_loc_label_base.h"
#include "game/ui/panels/panel_manager.h"

namespace game {
namespace {

struct Rotation {
  std::size_t adsShown = 0;
};

}  // namespace

const AnimalUnit& HouseAd::NextToy() {
  // From the end, where the toys are that a player is least likely to own.
  const auto& toys = MasterManager::AnimalsContainer().AllAnimals();
  return toys.rbegin()[RunState<Rotation>().adsShown++ % toys.size()];
}

void HouseAd::Close() { Owner().Get<Sheet>()->Answer(ClosingAnswer()); }

void HouseAd::Update() {
  Sheet& sheet = *Owner().Get<Sheet>();
  if (Finished() || !sheet.IsFullyShown()) return;
  watched_ += Time::UnscaledDelta();
  // Until now a stray back key could only have cost the reward.
  if (Finished()) sheet.backAnswer = ClosingAnswer();
  ShowCountdown();
}

void HouseAd::ShowCountdown() {
  countdownText->SetSubstituteStrings({CeilToInt(Length() - watched_)});
  progress->SetValue(watched_ / Length());
  for (const auto& object : whileCounting) object->SetActive(!Finished());
  for (const auto& object : onceFinished) object->SetActive(Finished());
}

void AdBanner::LateUpdate() {
  const bool inTheWay =
      PanelManager::IsPanelEnabled(PanelID::Nav) || PanelManager::IsPanelEnabled(PanelID::BattlefieldSetUp);
  kit::Fade(Owner(), inTheWay ? 0 : 1);
}

}  // namespace game
