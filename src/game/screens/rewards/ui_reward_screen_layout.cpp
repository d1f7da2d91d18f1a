// The look and motion of a chest's opening.
#include "engine/animation/animator.h"
#include "game/screens/collection/unit_card_widgets.h"
#include "game/screens/rewards/ui_reward_screen.h"
#include "game/ui/kit/kit.h"

namespace game {
using namespace kit;

namespace {

// Lays out the chest screen and drives its motion. Pose sets the whole stage from three numbers,
// so each clip only has to turn its progress into a shake, an opening and a card position. The
// clips' events call back into UI_RewardScreen, which in turn plays the clips by name. These
// heights are shared by the layout and by Pose, which keeps the card's starting point in line with
// the chest.
constexpr float kChestY = -60, kOpenChestDrop = 330, kCardY = 230;
// How far through "Opening" the lid bursts.
constexpr float kBurst = 0.5f;

// `opened` runs from the burst to the chest's resting place, `card` from inside the chest to its place above.
void Pose(SceneObject& stage, float shake, float opened, float card) {
  SceneObject& chest = *stage.Find("Chest");
  chest.SetLocalRotation(AngleAxis(shake, kForward));
  // A shake of 4 swells the chest to 1.05 times its size; a fully opened chest rests at 0.7.
  chest.SetLocalScale(1 + std::abs(shake) / 80 - 0.3f * ease::Out(opened));
  RectTransform::Of(chest).offset.y = -kOpenChestDrop * ease::Out(opened);
  // Exactly one of the two pictures shows; at the moment of the burst itself `opened` is still 0,
  // so the lid is still on.
  chest.Find("Closed")->SetActive(opened == 0);
  chest.Find("Open")->SetActive(opened > 0);
  SceneObject& prize = *stage.Find("Prize");
  PopIn(prize, card);
  // Starts the card at the resting chest: 230 - 620 = -390, the same as -60 - 330. The offset
  // shrinks to 0 as the card reaches its place.
  RectTransform::Of(prize).offset.y = (kChestY - kOpenChestDrop - kCardY) * (1 - ease::Out(card));
  // While the chest is opening, `opened` lies between 0 and 1 and neither footer shows.
  stage.Find("Before")->SetActive(opened == 0);
  stage.Find("After")->SetActive(opened == 1);
}

// The clip names are those tested in UI_RewardScreen::Press, and the object names used by Pose are
// those given in BuildUnlockPanel; each pair must change together.
void AddChestAnimator(UI_RewardScreen& screen, SceneObject& stage) {
  const auto closed = [](SceneObject& object, float t) {
    // Shakes for the first third of each loop, then stays still.
    Pose(object, 4 * std::sin(t * 50) * Clamp01(1 - t * 3), 0, 0);
  };
  const auto opening = [](SceneObject& object, float t) {
    // Stays 0 up to the burst and then runs to 1: at t = 0.75 it is 0.5.
    const float opened = InverseLerp(kBurst, 1, t);
    // The shake grows up to the burst, reaching at most 22 * 0.5 = 11, then stops. The first card
    // rises on the same number that lowers the chest.
    Pose(object, t < kBurst ? 22 * t * std::sin(t * 70) : 0, opened, opened);
  };
  // Keeps the chest open at its resting place and replays only the card's rise.
  const auto another = [](SceneObject& object, float t) { Pose(object, 0, 1, t); };
  // "Chest" fires at the start and "Card" at the burst, an order that PlayChestSound relies on to
  // silence the first card's own sound. OpenedIdle has no drive, so the last pose stays, with
  // `opened` at 1 and the footer showing.
  screen.ac = AddAnimator(
      stage, {{"Closed", {.length = 1.6f, .loop = true, .drive = closed}},
              {"Opening", {.length = 1, .events = {{0, "Chest"}, {kBurst, "Card"}}, .drive = opening}, "OpenedIdle"},
              {"OpenedIdle", {}},
              {"OpeningAnother", {.length = 0.4f, .events = {{0, "Card"}}, .drive = another}, "OpenedIdle"}});
  screen.ac->On("Chest", Bind(screen, &UI_RewardScreen::PlayChestSound));
  screen.ac->On("Card", Bind(screen, &UI_RewardScreen::UpdateCard));
  screen.ac->On("Card", Bind(screen, &UI_RewardScreen::PlayNewCardSound));
  screen.ac->On("Card", [&stage] { Celebrate(*stage.Find("Confetti")); });
}

}  // namespace

// The tap area and the Open, Claim and Next buttons all lead to Press, while the Android button
// and Skip leave directly.
void BuildUnlockPanel(SceneObject& parent) {
  Panel& panel = AddPanel(parent, PanelID::Unlock);
  auto& screen = panel.Owner().Add<UI_RewardScreen>();
  const Action press = Bind(screen, &UI_RewardScreen::Press), skip = Bind(screen, &UI_RewardScreen::Skip);
  panel.OnAndroidBackButton.Subscribe(skip);
  // Gives both footers the same place, as they take turns: Pose shows one before the opening and
  // the other after it. Inside "After", WhenEnabled chooses between Claim and the row with Skip
  // and Next.
  const auto footer = [](Widgets buttons) { return Box(std::move(buttons)).Across(0, 170, 110); };
  Mount(panel, {PrizeStage(100), TapArea("Continue", press),
                Ribbon(Label(Type::Heading).Into(screen.headerText), theme::kLegendary)

                    .At(anchor::kTop, {0, -190})
                    .Enter(Entrance::FromTop),
                Box({
                        Confetti(kCardY),
                        Box({Portrait().Named("Open").Into(screen.chestImageBack),
                             Portrait().Named("Closed").Into(screen.chestImage)})
                            .Named("Chest")
                            .Size(620, 620)
                            .At(anchor::kCentre, {0, kChestY}),
                        Box({UnitCard(520).Into(screen.animalTile)})
                            .Named("Prize")
                            .Size(520, 708)
                            .At(anchor::kCentre, {0, kCardY}),

                        footer({PrimaryButton("Open", LocIDs::Open, press)}).Named("Before"),
                        footer({PrimaryButton("Claim", LocIDs::Claim, press).Into(screen.claimButton),
                                Row({TextButton("Skip", LocIDs::Skip, skip).Width(320),
                                     PrimaryButton("Next", LocIDs::Next, press)})
                                    .Into(screen.skipButton)})
                            .Named("After"),
                    })
                    .Then([&screen](SceneObject& stage) { AddChestAnimator(screen, stage); })});
}

}  // namespace game
