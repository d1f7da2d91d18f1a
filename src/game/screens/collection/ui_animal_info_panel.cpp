// The details of one unit kind: its story, perk, stats at a chosen rank, and a model to spin.
#include "game/screens/collection/ui_animal_info_panel.h"

#include "engine/canvas/image.h"
#include "engine/canvas/text.h"
#include "game/art/sound_names.h"
#include "game/battle/catalogue/animals_container.h"
#include "game/core/global.h"
#include "game/core/master_manager.h"
#include "game/screens/collection/rarity_style.h"
#include "game/screens/collection/toy_turntable.h"
#include "game/screens/collection/ui_collection_screen.h"
#include "game/ui/global_icons.h"
#include "game/ui/localisation/loc_manager.h"
#include "game/ui/localisation/ui_loc_label_base.h"
#include "game/ui/panels/panel_manager.h"
#include "game/ui/ui_manager.h"
#include "game/ui/widgets/stars_container.h"

namespace game {
namespace {

// Two decimals, and no zero before the point: ".50".
std::string StatText(float value) {
  // Shows one unit kind at one rank, both of which the panel remembers. Fill looks the kind up,
  // writes what does not depend on rank and passes on to UpdateInfo for the stats, rank buttons,
  // stars and model. ChangeRank goes back in at UpdateInfo, which uses currentAnimal_ without a
  // check and so needs a Fill that found its kind. ReturnToCollection shuts the turntable down as
  // the panel closes.
  const std::string text = fmt::format("{:.2f}", value);
  // 12.5 stays "12.50", while 0.004 rounds to "0.00" and becomes ".00".
  return text.starts_with("0.") ? text.substr(1) : text;
}

}  // namespace

void UI_AnimalInfoContainer::SetImage(const std::string& sprite) { portrait->sprite = sprite; }

void UI_AnimalInfoPanel::Fill(int id, int rank) {
  currentAnimal_ = MasterManager::AnimalsContainer().GetAnimalUnit(id);
  // An unknown id leaves the old texts in place, and the null pointer makes ChangeRank ignore
  // taps.
  if (!currentAnimal_) return;
  const AnimalUnit& unit = *currentAnimal_;
  currentRank_ = rank;
  name->SetNewLocID(unit.animalName);
  description->SetNewLocID(unit.animalDescription);
  for (const AnimalRarity rarity : EnumValues<AnimalRarity>()) rarityBacking[rarity]->SetActive(rarity == unit.rarity);
  rarityText->SetNewLocID(RarityName(unit.rarity));

  perkName->SetNewLocID(unit.perkComingSoon ? LocIDs::Coming_Soon : unit.perkName);
  perkDescription->SetNewLocID(unit.perkComingSoon ? LocIDs::Perks_Coming_Soon : unit.perkDescription);
  perkIcon->sprite = unit.perkComingSoon ? Global::globalIcons().comingSoonSprite : unit.perkIcon;
  // Legendary units name the super card pack as their source, all others the normal one.
  const bool legendary = unit.rarity == AnimalRarity::Legendary;
  getInText->SetSubstituteStrings(
      {LocManager::Instance().Get(legendary ? LocIDs::Store_SuperCardPack : LocIDs::Store_NormalCardPack)});
  background->sprite = unit.infoBackground;
  // Switched off when the kind has no background, so that an image without a sprite is not drawn.
  background->SetEnabled(!unit.infoBackground.empty());
  UpdateInfo();
}

void UI_AnimalInfoPanel::UpdateInfo() {
  const AnimalStats& stats = currentAnimal_->stats;
  // Ranks count from 1 and the lists from 0, so rank 3 reads entry 2. Each list needs an entry for
  // every rank that can be chosen.
  health->text = StatText(stats.baseHealths.at(currentRank_ - 1));
  attack->text = StatText(stats.baseDamages.at(currentRank_ - 1));
  attackSpeed->text = StatText(stats.baseAttackSpeeds.at(currentRank_ - 1));
  moveSpeed->text = StatText(stats.baseMoveSpeeds.at(currentRank_ - 1));
  // At rank 1 the left text is still set, to 0, but its button is hidden.
  levelLeftButton->SetActive(currentRank_ > 1);
  levelRightButton->SetActive(currentRank_ < Global::maxRank);
  levelLeftText->SetSubstituteStrings({currentRank_ - 1});
  levelRightText->SetSubstituteStrings({currentRank_ + 1});
  rankStars->UpdateStars(currentRank_);
  ShowPreviewAnimal();
}

void UI_AnimalInfoPanel::ChangeRank(int step) {
  // A step past either end is dropped before anything changes, so the model is not rebuilt for
  // nothing.
  if (!currentAnimal_ || currentRank_ + step < 1 || currentRank_ + step > Global::maxRank) return;
  currentRank_ += step;
  UpdateInfo();
}

void UI_AnimalInfoPanel::ShowPreviewAnimal() { turntable->Show(currentAnimal_->id, currentRank_); }
void UI_AnimalInfoPanel::HidePreviewAnimal() { turntable->RemoveModel(); }
// Only sideways movement counts, since the toy turns about a single axis.
void UI_AnimalInfoPanel::TwistToyPreview(Vec2 drag) { turntable->Twist(drag.x); }

void UI_AnimalInfoPanel::ReturnToCollection() {
  // HidePreviewAnimal would not do here, as it leaves the camera drawing an empty stage.
  turntable->Hide();
  MasterManager::UIManager().collectionScreen->UpdateInfo();
  PanelManager::DisablePanel(PanelID::CollectionDetails);
  Audio::Play("UI_Out");
}

}  // namespace game
