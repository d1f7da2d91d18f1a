// The look and motion of a card pack's opening.
#include "engine/animation/animator.h"
#include "game/screens/collection/unit_card_widgets.h"
#include "game/screens/rewards/ui_opening_pack.h"
#include "game/ui/kit/kit.h"

namespace game {
using namespace kit;

namespace {

// Each size is 0 while that piece is away.
void Pose(SceneObject& stage, float packSize, float packTilt, float cardSize, float cardExit = 0) {
  // These names must match the ones given with Named in BuildOpeningPackPanel, since the results
  // of Find are used without a check.
  SceneObject &pack = *stage.Find("Pack"), &card = *stage.Find("Prize");
  pack.SetLocalScale(packSize);
  pack.SetLocalRotation(AngleAxis(packTilt, kForward));
  card.SetLocalScale(cardSize);
  card.SetLocalRotation(AngleAxis(25 * cardExit, kForward));
  // A full exit puts the card 1000 to the left of its place, tilted by 25.
  RectTransform::Of(card).offset.x = -1000 * cardExit;
  // The pack's size also picks the controls: Open while a pack is on stage, Next and the count
  // once its size is exactly 0.
  stage.Find("Footer/Open")->SetActive(packSize > 0);
  stage.Find("Footer/Next")->SetActive(packSize == 0);
  stage.Find("Count")->SetActive(packSize == 0);
}

// Defines the clips that UI_OpeningPack plays by name and tests in Press, so a renamed clip must
// be renamed there too. Each drive function gets the clip's progress from 0 to 1 and sets the
// whole stage through Pose.
void AddPackAnimator(UI_OpeningPack& screen, SceneObject& stage) {
  // The 0.01 keeps the size above 0 on the first frame; at exactly 0, Pose would briefly show Next
  // and the count.
  const auto arrive = [](SceneObject& object, float t) { Pose(object, 0.01f + ease::OutBack(t), 0, 0); };
  // The wobble fades out over the first third of the loop: at t = 0.1 it has 0.7 of its strength,
  // and from a third on the pack is still. In a loop of 1.6 seconds that is about half a second of
  // shaking, then a rest.
  const auto wait = [](SceneObject& object, float t) { Pose(object, 1, 4 * std::sin(t * 50) * Clamp01(1 - t * 3), 0); };
  // The pack swells to 1.3 times its size while the shaking builds up from nothing.
  const auto tear = [](SceneObject& object, float t) {
    Pose(object, 1 + 0.3f * ease::In(t), 10 * t * std::sin(t * 40), 0);
  };
  const auto cardIn = [](SceneObject& object, float t) { Pose(object, 0, 0, ease::OutBack(t)); };
  const auto cardOut = [](SceneObject& object, float t) { Pose(object, 0, 0, 1, ease::In(t)); };
  // The name after a clip is the one that follows it. CardIdle has no drive, so the card stays as
  // CardIn left it until a press. CardOut leads back to CardIn only while CardsRemaining is set;
  // its closing event calls CloseScreen in either case.
  screen.ac = AddAnimator(stage,
                          {{"On", {.length = 0.35f, .drive = arrive}, "OnIdle"},
                           {"OnIdle", {.length = 1.6f, .loop = true, .drive = wait}},
                           {"Opening", {.length = 0.5f, .drive = tear}, "CardIn"},
                           {"CardIn", {.length = 0.25f, .events = {{0, "Card"}}, .drive = cardIn}, "CardIdle"},
                           {"CardIdle", {}},
                           {"CardOut", {.length = 0.18f, .events = {{1, "CloseScreen"}}, .drive = cardOut}}},
                          {{.from = "CardOut", .to = "CardIn", .when = "CardsRemaining", .after = 1}});
  // Runs at the very start of CardIn, while the card's size is still 0, so the change of card
  // isn't seen.
  screen.ac->On("Card", Bind(screen, &UI_OpeningPack::UpdateCard));
  screen.ac->On("Card", Bind(screen, &UI_OpeningPack::PlayNewCardSound));
  screen.ac->On("Card", [&stage] { Celebrate(*stage.Find("Confetti")); });
  screen.ac->On("CloseScreen", Bind(screen, &UI_OpeningPack::CloseScreen));
}

}  // namespace

// The tap area, Open and Next all share Press, which tells them apart by the animator's state,
// while the Android button and the Skip button share Skip. The animator is attached to the Box
// that holds the named pieces, because Pose looks them up from there. It has to exist before the
// screen's Start runs, which plays a clip at once.
void BuildOpeningPackPanel(SceneObject& parent) {
  Panel& panel = AddPanel(parent, PanelID::OpeningPack);
  auto& screen = panel.Owner().Add<UI_OpeningPack>();
  const Action press = Bind(screen, &UI_OpeningPack::Press), skip = Bind(screen, &UI_OpeningPack::Skip);
  panel.OnAndroidBackButton.Subscribe(skip);
  Mount(
      panel,
      {PrizeStage(100), TapArea("Continue", press),
       Ribbon(Label(LocIDs::Store_Title_CardPacks, Type::Heading), theme::kLegendary)
           .At(anchor::kTop, {0, -190})
           .Enter(Entrance::FromTop),
       Box({
               Confetti(100),
               Portrait().Named("Pack").Size(760, 760).At(anchor::kCentre, {0, 100}).Into(screen.packImage),
               Box({UnitCard(600).Into(screen.animalTile)}).Named("Prize").Size(600, 816).At(anchor::kCentre, {0, 100}),
               Pill(100, {Amount("icons/cards", Value({}, Type::Heading).Into(screen.cardCount), 72)})
                   .Named("Count")
                   .Width(300)
                   .At(anchor::kCentre, {0, -400}),

               Row({TextButton("Skip", LocIDs::Skip, skip).Width(320), PrimaryButton("Open", LocIDs::Open, press),
                    PrimaryButton("Next", LocIDs::Next, press)})
                   .Named("Footer")
                   .Across(0, 170, 110),
           })
           .Then([&screen](SceneObject& stage) { AddPackAnimator(screen, stage); })});
}

}  // namespace game
