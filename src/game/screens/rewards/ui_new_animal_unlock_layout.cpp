// The look of a new unit kind's announcement.
#include "engine/animation/animator.h"
#include "game/screens/collection/unit_card_widgets.h"
#include "game/screens/rewards/ui_new_animal_unlock.h"
#include "game/ui/kit/kit.h"

namespace game {
using namespace kit;

// Builds the announcement panel and wires its widgets into the fields that Initialise fills. The
// reveal sound is tied to the panel's own animator, which must already be on the panel's owner
// when the subscription is made.
void BuildNewAnimalUnlockPanel(SceneObject& parent) {
  Panel& panel = AddPanel(parent, PanelID::NewAnimalUnlock);
  panel.allowAndroidBackButton = false;
  auto& screen = panel.Owner().Add<UI_NewAnimalUnlock>();
  panel.Owner().Get<Animator>()->onStateExit.Subscribe(&screen, [&](const std::string& state, int) {
    // Plays as the opening state ends. The check on the panel keeps the sound from playing when
    // that state is left because the panel is no longer active.
    if (state == ui_state::kOn && panel.IsActive()) screen.PlayNewCardSound();
  });
  // RarityTag is given both the backings and the text, since Initialise picks the backing and the
  // wording from the same rarity.
  Mount(panel,
        {
            PrizeStage(220),
            Confetti(220).Then(CelebratesOnOpening),
            Box({Portrait().Loop(Idle::Bob).Into(screen.animalPortrait)})
                .Size(720, 720)
                .At(anchor::kCentre, {0, 220})
                .Enter(Entrance::Pop),
            Ribbon(Label(LocIDs::New_Animal, Type::Heading), theme::kLegendary)

                .At(anchor::kTop, {0, -190})
                .Enter(Entrance::FromTop),
            Column({Label(Type::Title).Height(100).Into(screen.animalName),
                    RarityTag(screen.rarityBacking, screen.rarityText),
                    Card(theme::kPaper, {Label(Type::Body).Fill({40, 20, 40, 36}).Into(screen.animalDescription)})
                        .Size(theme::kDialogWidth, 220),
                    Space(10), PrimaryButton("Close", LocIDs::Awesome, Bind(screen, &UI_NewAnimalUnlock::ClosePanel))})
                .Gap(18)
                .At(anchor::kBottom, {0, 110})
                .Enter(Entrance::FromBottom),

        });
}

}  // namespace game
