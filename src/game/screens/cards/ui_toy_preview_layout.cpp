// The look of the toy preview.
#include "game/screens/cards/ui_toy_preview.h"
#include "game/screens/collection/toy_turntable.h"
#include "game/screens/collection/unit_card_widgets.h"
#include "game/ui/kit/kit.h"
#include "game/ui/widgets/stars_container.h"

namespace game {
using namespace kit;

// Lays out the toy preview panel and hands its widgets to UI_ToyPreview. The component is added
// before the widgets are made, because the turntable, stars, labels and arrows are stored in its
// fields and the buttons are bound to its methods. The name and rarity labels are made without
// text, which ShowAnimalPreview supplies.
void BuildToyPreviewPanel(SceneObject& parent) {
  Panel& panel = AddPanel(parent, PanelID::ToyPreview);
  auto& screen = panel.Owner().Add<UI_ToyPreview>();
  // Shared by the Android back button and the Awesome button, so either way out also hides the toy
  // and empties the list.
  const Action close = Bind(screen, &UI_ToyPreview::BackButton);
  panel.OnAndroidBackButton.Subscribe(close);
  // The arrows are not hidden here; AddAnimalToPreview does that while there is a single entry.
  Mount(panel, {
                   PrizeStage(110, theme::kNavy),
                   Confetti(110).Then(CelebratesOnOpening),
                   Turntable(960, 2).At(anchor::kCentre, {0, 110}).Enter(Entrance::Pop).Into(screen.turntable),
                   Ribbon(Label(LocIDs::Preview_TierUp, Type::Heading), theme::kLegendary)

                       .At(anchor::kTop, {0, -190})
                       .Enter(Entrance::FromTop),
                   IconButton("Left", "icons/arrow_left", Bind(screen, &UI_ToyPreview::LeftArrow))
                       .At(anchor::kLeft, {theme::kMargin, 110})
                       .Into(screen.leftArrowButton),
                   IconButton("Right", "icons/arrow_right", Bind(screen, &UI_ToyPreview::RightArrow))
                       .At(anchor::kRight, {-theme::kMargin, 110})
                       .Into(screen.rightArrowButton),
                   Column({RankStarsRow(110).Into(screen.stars), Label(Type::Title).Height(100).Into(screen.nameText),
                           Label().Height(60).Into(screen.rarityText), Space(30),
                           PrimaryButton("Close", LocIDs::Awesome, close)})
                       .Gap(10)
                       .At(anchor::kBottom, {0, 110})
                       .Enter(Entrance::FromBottom),

               });
}

}  // namespace game
