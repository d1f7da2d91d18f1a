// The collection tab: a card for every unit kind, the unlocked ones first.
#include "game/screens/collection/ui_collection_screen.h"

#include "engine/canvas/scroll_view.h"
#include "engine/canvas/text.h"
#include "game/battle/army/army_manager.h"
#include "game/battle/catalogue/animals_container.h"
#include "game/core/master_manager.h"
#include "game/online/analytics/analytics_manager.h"
#include "game/progression/levels/level_manager.h"
#include "game/screens/collection/ui_animal_tile_collection.h"
#include "game/screens/menu/ui_nav.h"
#include "game/ui/panels/panel_manager.h"
#include "game/ui/ui_manager.h"

namespace game {

// Keeps one card for each catalogue entry, making it on the first refresh and reusing it
// afterwards. A refresh reads ownership from the army manager, updates the card at the same index,
// moves it to the locked or unlocked group, then rewrites the count and the heading. Start ties
// the refresh to the panel's pre-enable event and also runs it once directly.
void UI_CollectionScreen::Start() {
  PanelManager::SubscribePreEnable(PanelID::Collection, Bind(*this, &UI_CollectionScreen::WhenEnabled));
  WhenEnabled();
}

// UpdateInfo comes here too, so an outside refresh also sends the events, presses the nav icon and
// resets the scroll.
void UI_CollectionScreen::WhenEnabled() {
  AnalyticsManager::SendGameAnalyticEvent(
      fmt::format("collection_opened:Level_{}", MasterManager::LevelManager().CurrentCampaignLevelIndex()));
  AnalyticsManager::SendEventOld("collectionOpened");
  MasterManager::UIManager().nav->PressNavIcon(UI_Nav::NavIndexes::Collection);

  const auto& army = MasterManager::ArmyManager();
  const auto& kinds = MasterManager::AnimalsContainer().AllAnimals();
  std::size_t unlocked = 0;
  for (std::size_t i = 0; i < kinds.size(); ++i) {
    const int id = kinds[i].id;
    const int owned = army.AnimalUnlocked(id) ? army.GetAmountOwned(id) : UI_AnimalTileCollection::kLocked;
    // Cards are added only here, so a card's index is its kind's index: with 3 cards made, i == 3
    // adds the fourth.
    if (i == tiles_.size()) {
      SceneObject& card = Instantiate(cardTemplate, animalsLockedTransform);
      card.name = EnumName(kinds[i].animalEnum);
      tiles_.push_back(card.Get<UI_AnimalTileCollection>());
      tiles_[i]->Initialise(id, owned);
    }
    UI_AnimalTileCollection& tile = *tiles_[i];
    tile.UpdateInfo(owned);
    const auto& group = tile.Locked() ? animalsLockedTransform : animalsUnlockedTransform;
    if (tile.Owner().Parent() != group) tile.Owner().SetParent(group, false);
    if (!tile.Locked()) ++unlocked;
  }
  // With 11 of 12 kinds unlocked this reads "11/12" and the heading stays; at 12/12 the heading
  // goes.
  animalsAmount->text = fmt::format("{}/{}", unlocked, kinds.size());
  lockedHeading->SetActive(unlocked < kinds.size());
  animalsScrollRect->SetVerticalNormalisedPosition(1);
}

}  // namespace game
