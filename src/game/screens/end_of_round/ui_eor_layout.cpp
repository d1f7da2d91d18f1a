// The layout that the win, boss-win and lose panels share.
#include "engine/animation/animator.h"
#include "game/screens/end_of_round/ui_eor.h"
#include "game/ui/kit/kit.h"
#include "game/ui/panels/panel_manager.h"

namespace game {
namespace {

using namespace kit;

// Builds the three end-of-round panels from one table, so that they differ only in texts, icon,
// colours and a few effects. BuildPanel adds a UI_EOR to each panel, and the widgets then write
// references to their objects into that component's public fields. Button presses go back to the
// same component, which shows and hides the bound objects as the round requires.
struct Outcome {
  PanelID panel;
  PictureName icon;
  LocIDs title, comment, next;
  Colour colour, beams;
};

// Retry and Next are only labels: both buttons call LoadNextLevel.
constexpr std::array<Outcome, 3> kOutcomes{{
    {PanelID::EOR_Win, "icons/trophy", LocIDs::Victory, LocIDs::EOR_CommentWin_1, LocIDs::Next, theme::kGo,
     theme::kCoin},
    {PanelID::EOR_WinBoss, "icons/crown", LocIDs::Victory, LocIDs::EOR_CommentBoss_1, LocIDs::Next, theme::kLegendary,
     theme::kCoin},
    {PanelID::EOR_Lose, "icons/wound_down", LocIDs::Defeated, LocIDs::EOR_CommentLose_1, LocIDs::Retry, theme::kDanger,
     theme::kClear},
}};

// The container is bound apart from the amount so that UI_EOR can hide the whole tile, picture
// included.
Widget Reward(PictureName icon, Ref<SceneObject>& container, Ref<Text>& amount) {
  return PrizeTile(icon, 140, {Value().Height(64).Into(amount)}).Width(192).Into(container);
}

Widget Summary(UI_EOR& screen, const Outcome& outcome) {
  return Dialog(Label(outcome.title, Type::Title),
                {
                    Label(outcome.comment, Type::Body),
                    Row({Reward("icons/coins_1", screen.coinContainer, screen.coinText),
                         Reward("icons/gem", screen.gemContainer, screen.gemText),
                         Reward("icons/chest_basic", screen.basicChestContainer, screen.basicChestText),
                         Reward("icons/chest_epic", screen.epicChestContainer, screen.epicChestText)})
                        .Gap(16)
                        .Then(PopsInTurn)
                        .Then(CelebratesOnOpening),
                    AdButton("Triple", Label(LocIDs::Triple_Rewards), Bind(screen, &UI_EOR::TripleRewards))
                        .Width(520)
                        .Into(screen.tripleRewards),
                },
                outcome.colour)
      .Gap(28);
}

void BuildPanel(SceneObject& parent, const Outcome& outcome) {
  Panel& panel = AddPanel(parent, outcome.panel);
  // UI_EOR asks for presses of the back button itself in Update.
  panel.allowAndroidBackButton = false;
  panel.panelsToShow = {PanelID::Callouts};
  auto& screen = panel.Owner().Add<UI_EOR>();
  if (outcome.panel == PanelID::EOR_WinBoss) {
    // The boss music waits until the panel's "on" state ends. That state can also end because the
    // panel is closing, and the IsActive check keeps the music from starting then.
    panel.Owner().Get<Animator>()->onStateExit.Subscribe(&screen, [&panel, &screen](const std::string& state, int) {
      if (state == ui_state::kOn && panel.IsActive()) screen.StartBossBattleMusic();
    });
  }

  // High enough to clear the banner ad.
  const Widget ways =
      Box({PrimaryButton("Next", outcome.next, Bind(screen, &UI_EOR::LoadNextLevel)).Into(screen.nextButton),
           PrimaryButton("Menu", LocIDs::Menu, Bind(screen, &UI_EOR::ReturnToMenu)).Into(screen.menuButton)})
          .Across(0, theme::kPrimaryButton.y, 170);
  Widget confetti = Confetti(560);
  // The lose panel mounts the confetti too, but nothing sets it off there.
  if (outcome.panel != PanelID::EOR_Lose) confetti.Then(CelebratesOnOpening);
  // Next and Menu share one box, since Initialise shows just one of them. The copy made by
  // Widget(ways) is needed because ways is const.
  Mount(panel, {Dimmer(0.6f), confetti,
                Box({Rays(outcome.beams, 900), Icon(outcome.icon, 330).Loop(Idle::Bob)})
                    .Size(330, 330)
                    .At(anchor::kCentre, {0, 600})
                    .Enter(Entrance::Pop),
                Box({Summary(screen, outcome)}).Fill({0, 0, 0, 60}), Widget(ways).Enter(Entrance::FromBottom)});
}

}  // namespace

void BuildEndOfRoundPanels(SceneObject& parent) {
  for (const Outcome& outcome : kOutcomes) BuildPanel(parent, outcome);
}

}  // namespace game
