// The look of the collection tab.
#include "game/screens/collection/ui_collection_screen.h"
#include "game/screens/collection/unit_card_widgets.h"
#include "game/ui/kit/kit.h"

namespace game {
using namespace kit;

namespace {

// Builds the collection panel as a scrolling column, with the unlocked cards in one grid and the
// locked ones in another below it. The Into calls hand the finished widgets to the screen
// component, which fills the grids later from its card template.
constexpr float kCardWidth = 316;

Widget CardGroup() { return Grid({kCardWidth, kCardWidth * kUnitCardAspect}, 3); }

}  // namespace

void BuildCollectionPanel(SceneObject& parent) {
  Panel& panel = AddPanel(parent, PanelID::Collection);
  panel.panelsToShow = {PanelID::Nav, PanelID::Currency};
  // Added before the list is described, because the Into calls below need its fields to write to.
  auto& screen = panel.Owner().Add<UI_CollectionScreen>();
  // The same width sizes the grid cells, so a card fills its cell exactly.
  screen.cardTemplate = {"Card", [](SceneObject& card) { BuildUnitCard(card, kCardWidth, CardUse::Collection); }};

  const Widget list = Column({
      Ribbon(Label(LocIDs::Army, Type::Heading), theme::kEpic),
      Row({Label(LocIDs::Unlocked), Value().Tint(theme::kCoin).Into(screen.animalsAmount)}).On(Plate()).Height(84),
      CardGroup().Into(screen.animalsUnlockedTransform),
      Amount("icons/lock", Label(LocIDs::Locked)).On(Plate()).Height(84).Into(screen.lockedHeading),
      CardGroup().Into(screen.animalsLockedTransform),
  });
  Mount(panel, {Page(ScrollList(list).Pad(kPagePadding).Into(screen.animalsScrollRect))});
}

void BuildLockedAnimalPopup(SceneObject& parent) { AddLockedPopup(parent, PopupIDs::LockedAnimal); }

}  // namespace game
