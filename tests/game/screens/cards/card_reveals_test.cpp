// The screens that show units: chests, packs, their summary, the new card, the collection and the previews.
#include <gmock/gmock.h>

#include "engine/canvas/text.h"
#include "game/battle/army/army_manager.h"
#include "game/battle/catalogue/animals_container.h"
#include "game/core/master_manager.h"
#include "game/progression/rewards/rewards_manager.h"
#include "game/screens/cards/ui_toy_preview.h"
#include "game/screens/collection/toy_turntable.h"
#include "game/screens/collection/ui_animal_info_panel.h"
#include "game/screens/collection/ui_animal_tile_collection.h"
#include "game/screens/collection/ui_collection_screen.h"
#include "game/screens/rewards/ui_total_cards.h"
#include "game/ui/localisation/loc_ids.h"
#include "game/ui/panels/panel_manager.h"
#include "game/ui/ui_manager.h"
#include "game/ui/widgets/stars_container.h"
#include "support/game_test.h"

namespace game {
namespace {

using testing::ElementsAre;

constexpr int kBoar = static_cast<int>(Animals::Boar);

// Tests share a booted game at the menu. Rewards are queued straight on the manager and then shown
// through the real panels, so what the player sees can be compared with what was granted.
class CardRevealsTest : public test::GameTest {
 protected:
  void SetUp() override { BootToMenu(test::Undisturbed(8)); }
  static RewardsManager& Rewards() { return MasterManager::RewardsManager(); }

  // As an impatient player does.
  void TapUntil(std::string_view panel) {
    // The cap keeps a panel that never comes up from hanging the run: 200 taps with 0.05 between
    // them give up after about 10 seconds of game time.
    for (int taps = 0; taps < 200 && !playtest::IsFullyShown(panel); ++taps) Play("tap 30,330\nwait 0.05");
    // A failed ASSERT leaves this helper and not the test that called it, so the lines after the
    // call still run and may fail in turn.
    ASSERT_TRUE(playtest::IsFullyShown(panel));
  }
  // Reads the ranks off the tiles on show rather than from the rewards, in the order the tiles are
  // found. The screen is used without a check, so call this once TotalPacks has been reached.
  static std::vector<int> SummaryRanks() {
    std::vector<int> ranks;
    const auto summary = PanelManager::FindScreen<UI_TotalCards>(PanelID::TotalPacks);
    for (const auto& card : summary->animalParentTransform->GetAllInChildren<UI_AnimalTileCollection>()) {
      ranks.push_back(card->stars->CurrentRank());
    }
    return ranks;
  }
};

TEST_F(CardRevealsTest, PacksFollowOneAnotherAndAnEarlierChestStaysOutOfTheirSummary) {
  // The earlier chest holds one card of rank 3, while the packs below give rank 1, so a card left
  // over from it would stand out in the summary by its rank as well as by the count.
  Rewards().OpenStoreChest(std::array{1}, ChestTypes::BasicChest, 3);
  PanelManager::SwitchToScreen(PanelID::MainMenu, PanelID::Unlock);
  Play("until Unlock\ntap Unlock/Open\nwait 1.5\ntap Unlock/Claim\nuntil MainMenu");

  // Both packs are queued before the panel opens. The labels then prove the order: 1/2 belongs to
  // the pack of two, and 1/7 appears once that one is done and the second is opened.
  Rewards().OpenSpecificCardPack(CardPackTypes::Basic, {kBoar, kBoar});
  Rewards().OpenSpecificCardPack(CardPackTypes::Super, std::vector(7, kBoar));
  PanelManager::EnablePanel(PanelID::OpeningPack);
  Play(R"(until OpeningPack
          wait 0.5
          tap OpeningPack/Open
          wait 1
          expect labels 1/2
          tap OpeningPack/Next
          wait 1
          tap OpeningPack/Next
          wait 1
          tap OpeningPack/Open
          wait 1
          expect labels 1/7)");
  TapUntil("TotalPacks");
  // Nine ones, 2 + 7 cards, in a single summary for both packs. The parentheses matter: braces
  // would make a list of the two numbers 9 and 1.
  EXPECT_EQ(SummaryRanks(), std::vector(9, 1));
  Play("back\nwait 0.5");
  // Leaving the summary must clear the history, or these nine cards would be counted again in the
  // next one.
  EXPECT_TRUE(Rewards().GetCardHistory().empty());
}

TEST_F(CardRevealsTest, AStoreChestIsSummedUpAtItsRank) {
  Rewards().OpenStoreChest(std::array{2, 1}, ChestTypes::Beast, 2);
  PanelManager::EnablePanel(PanelID::Unlock);
  Play("until Unlock");
  TapUntil("TotalPacks");
  // The counts 2 and 1 add up to three tiles, and the last argument, 2, is the rank that all three
  // must show.
  EXPECT_THAT(SummaryRanks(), ElementsAre(2, 2, 2));
}

TEST_F(CardRevealsTest, ASingleCardNeedsNoSummary) {
  Rewards().OpenSpecificCardPack(CardPackTypes::Basic, {kBoar});
  PanelManager::EnablePanel(PanelID::OpeningPack);
  Play("until OpeningPack\ntap OpeningPack/Skip\nwait 1");
  EXPECT_FALSE(playtest::IsFullyShown("TotalPacks"));
  // The history has to be emptied on this path too, although no summary was there to close.
  EXPECT_TRUE(Rewards().GetCardHistory().empty());
}

TEST_F(CardRevealsTest, TheDetailsStayWithinTheRanksAndADragSpinsTheToy) {
  Play("tap Nav/Collection\nuntil Collection\ntap Collection/Boar\nuntil CollectionDetails");
  auto& details = *MasterManager::UIManager().animalInfoPanel;
  // The panel opens at the lowest rank, where there is nothing to step down to.
  EXPECT_FALSE(details.levelLeftButton->ActiveSelf());
  // Nine taps lead from rank 1 to rank 10, the highest.
  for (int rank = 1; rank < 10; ++rank) Play("tap CollectionDetails/RankUp");
  // Calls the method directly because the button is hidden by now: a step past the top must leave
  // the rank at 10.
  details.ChangeRank(1);
  EXPECT_EQ(details.rankStars->CurrentRank(), 10);
  EXPECT_FALSE(details.levelRightButton->ActiveSelf());

  Play("drag 100,280 440,280");
  // A drag to the right gives a negative speed. It has to be read before the wait below, by whose
  // end the spin has come to rest at exactly 0.
  EXPECT_LT(details.turntable->SpinVelocity(), 0);
  Play("wait 2");
  EXPECT_EQ(details.turntable->SpinVelocity(), 0);
  Play("back\nwait 0.5\nexpect panels Collection");
  // The panel object outlives its closing, but the model it displayed must be released.
  EXPECT_FALSE(details.turntable->HasModel());
}

TEST_F(CardRevealsTest, ThePreviewWrapsRoundItsEntriesAndForgetsThemOnClosing) {
  auto& preview = *MasterManager::UIManager().toyPreview;
  PanelManager::EnablePanel(PanelID::ToyPreview);
  for (const int rank : {2, 3, 6}) preview.AddAnimalToPreview(kBoar, rank);
  Play("until ToyPreview\ntap ToyPreview/Right\nexpect labels 6\ntap ToyPreview/Left");
  // One step right and one left must come back to rank 2, the first of the three entries.
  EXPECT_EQ(preview.stars->CurrentRank(), 2);
  Play("back\nwait 0.5");
  // Had the closing kept the entries 2, 3 and 6, this one would be a fourth. As the sole entry it
  // is shown at once, and there is no neighbour for the left arrow to lead to.
  preview.AddAnimalToPreview(kBoar, 4);
  EXPECT_EQ(preview.stars->CurrentRank(), 4);
  EXPECT_FALSE(preview.leftArrowButton->ActiveSelf());
}

TEST_F(CardRevealsTest, AKindOnceHeldStaysUnlockedAndANewOneJoinsTheEndOfItsGroup) {
  const auto& catalogue = MasterManager::AnimalsContainer().AllAnimals();
  ArmyManager& army = MasterManager::ArmyManager();
  // The kind is looked up instead of named, so the test survives changes to the catalogue. It must
  // be locked for this save and unlock by level, since the sentence expected below applies to that
  // sort alone.
  const auto locked = std::ranges::find_if(catalogue, [&](const auto& kind) {
    return !army.AnimalUnlocked(kind.id) && kind.unlockDescription == LocIDs::Animal_Unlock_Description_At_Level;
  });
  ASSERT_NE(locked, catalogue.end());
  const std::string name(EnumName(locked->animalEnum));
  Play(fmt::format("tap Nav/Collection\nuntil Collection\ntap Collection/{}\nuntil LockedAnimal 2", name));
  // The stored level counts from 0 and the text from 1: a value of 11 reads "Beat level 12".
  EXPECT_TRUE(Shows(fmt::format("Beat level {} to unlock this toy.", locked->levelUnlockedAt + 1)));
  Play("tap LockedAnimal/Ok\nwait 0.5\ntap Nav/Home\nuntil MainMenu 2");

  // Both changes are made while the menu is up, so the collection has to show them when it is next
  // opened: the locked kind gains its first unit and the boar loses all of its own.
  army.AddToArmy(locked->id, 1, false, false);
  for (const UnitContainer& unit : army.GetUnits(kBoar)) army.RemoveFromArmy(kBoar, unit.armyID);
  Play("tap Nav/Collection\nuntil Collection");
  const auto& screen = *MasterManager::UIManager().collectionScreen;
  const auto card = [](const SceneObject& object) { return object.Get<UI_AnimalTileCollection>(); };
  // Tiles carry the enum name of their kind, which lets the test find them by name.
  EXPECT_EQ(screen.animalsUnlockedTransform->Children().back()->name, name);
  EXPECT_EQ(card(*screen.animalsUnlockedTransform->Children().back())->amount->text, "1");
  const auto boar = std::ranges::find(screen.animalsUnlockedTransform->Children(), "Boar", &SceneObject::name);
  ASSERT_NE(boar, screen.animalsUnlockedTransform->Children().end());
  // Owning none is not the same as being locked: the tile stays in the unlocked group with an
  // amount of 0 and no lock over it.
  EXPECT_EQ(card(**boar)->amount->text, "0");
  EXPECT_FALSE(card(**boar)->lockedContainer->ActiveSelf());
}

}  // namespace
}  // namespace game
