// The look of the summary of cards gained.
#include "engine/canvas/scroll_view.h"
#include "game/screens/collection/unit_card_widgets.h"
#include "game/screens/rewards/ui_total_cards.h"
#include "game/ui/kit/kit.h"

namespace game {
using namespace kit;

// Builds the summary panel: a title with the number of cards, a scrolling grid and a closing
// button. It gives the screen a card template and the grid to fill, and the screen creates the
// tiles. The button and the Android back button share Return, so either one clears the history.
void BuildTotalPacksPanel(SceneObject& parent) {
  // Used for both the template and the grid's cells, so a card fits its cell; three columns take
  // 930 before any gaps.
  constexpr float kCardWidth = 310;
  Panel& panel = AddPanel(parent, PanelID::TotalPacks);
  auto& screen = panel.Owner().Add<UI_TotalCards>();
  screen.animalCardPrefab = {"Card", [](SceneObject& card) { BuildUnitCard(card, kCardWidth); }};
  const Action close = Bind(screen, &UI_TotalCards::Return);
  panel.OnAndroidBackButton.Subscribe(close);
  // Moves the content's pivot to the middle, so a grid shorter than the view sits centred.
  const auto centreFewCards = [](SceneObject& list) { list.Get<ScrollView>()->content->pivot = anchor::kCentre; };
  Mount(panel,
        {PrizeStage(0),
         Column({Ribbon(Label(LocIDs::CardsGained, Type::Heading).Into(screen.cardsGainedText), theme::kLegendary)

                     .Enter(Entrance::FromTop),
                 ScrollList(Grid({kCardWidth, kCardWidth * kUnitCardAspect}, 3)
                                .Into(screen.animalParentTransform)
                                .Then(PopsInTurn)
                                .Then(CelebratesOnOpening))
                     .Grow()
                     .Then(centreFewCards),
                 PrimaryButton("Close", LocIDs::Awesome, close).Enter(Entrance::FromBottom)})
             .Pad({theme::kMargin, 190, theme::kMargin, 110})});
}

}  // namespace game
