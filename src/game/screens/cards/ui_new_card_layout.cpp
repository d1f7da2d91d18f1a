// The look of the new-card panel.
#include "engine/animation/animator.h"
#include "engine/base/assets.h"
#include "game/progression/rewards/reward_settings.h"
#include "game/screens/cards/ui_new_card.h"
#include "game/screens/collection/unit_card_widgets.h"
#include "game/ui/kit/kit.h"
#include "game/ui/panels/panel_manager.h"

namespace game {
using namespace kit;

namespace {

// Lays out the new-card panel and wires it to UI_NewCard. BuildNewCardPanel adds the component
// first, and each helper then makes one part and stores its widgets in the component's fields,
// which its methods use to show prices, progress and the card. FlipClip drives the card's scale
// and faces, and its events call back into the component for the sounds. The clover button opens
// the lucky boost panel directly, without going through the component.
constexpr float kCardWidth = 560;
constexpr Vec2 kCardSize{kCardWidth, kCardWidth* kUnitCardAspect};

// The card grows face down, and turns over on the way.
AnimationClip FlipClip(float seconds) {
  // `size` grows over the whole clip, while `turn` goes from 0 to 1 only between progress 0.25 and
  // 0.8, so the card is already growing before it starts to turn.
  const auto flip = [](SceneObject& card, float progress) {
    const float turn = InverseLerp(0.25f, 0.8f, progress), size = ease::OutBack(progress);
    // With t as the eased turn, the width factor |1 - 2t| goes from 1 down to 0 and back to 1,
    // which looks like a turn about the upright axis. At t = 0.25 the card is half as wide as it
    // is high in scale.
    card.SetLocalScale({size * std::abs(1 - 2 * ease::InOut(turn)), size, 1});
    // The faces swap halfway through the turn, when the card is edge-on and the change can't be
    // seen. That is at progress 0.25 + 0.5 * 0.55 = 0.525.
    card.Find("Back")->SetActive(turn < 0.5f);
    card.Find("Card")->SetActive(turn >= 0.5f);
  };
  // Event times are shares of the clip and not seconds: 0.9 would lie beyond both lengths in use.
  // The reveal sound at 0.5 comes just before the faces swap.
  return {.length = seconds, .events = {{0.5f, "PlayNewCardSound"}, {0.9f, "PlayAnimalSound"}}, .drive = flip};
}

Widget FlippingCard(UI_NewCard& screen) {
  // The flip looks up its faces by name, so "Back" must match the name in FlipClip.
  return Box({Picture("cards/normal").Named("Back").With({Icon("icons/question", 280)}).Into(screen.cardBack),
              UnitCard(kCardWidth).Into(screen.animalTile)})
      .Size(kCardSize)
      .Then([&screen](SceneObject& card) {
        // UI_NewCard plays these by name: Reveal as the panel opens, AnotherOne for a further card
        // or a re-roll.
        screen.animator = AddAnimator(card, {{"Reveal", FlipClip(0.6f)}, {"AnotherOne", FlipClip(0.45f)}});
        screen.animator->On("PlayNewCardSound", Bind(screen, &UI_NewCard::PlayNewCardSound));
        screen.animator->On("PlayAnimalSound", Bind(screen, &UI_NewCard::PlayAnimalSound));
      });
}

Widget Offer(LocIDs title, Widget price) {
  return Column({Label(title, Type::Small).FontSize(38).Height(50), price.Height(56)}).Gap(0);
}

Widget BuyAnotherButton(UI_NewCard& screen) {
  // The two faces lie on top of each other and UpdateCardButton activates one of them. The offer
  // lies above both, so it is made once and greyed by its own animator.
  const Widget faces = Box({
      ButtonFace(theme::kLegendary).Into(screen.cardButtonActive),
      ButtonFace(theme::kMuted).Into(screen.cardButtonInactive),
      Offer(LocIDs::Open_Another, Amount("icons/coin", Value().Into(screen.cardCost), 52))
          .Fill({24, 10, 24, 26})
          .Then(
              [&screen](SceneObject& offer) { screen.cardButtonAnim = AddSwitchAnimator(offer, "Inactive", GreyOut); }),
  });
  return Pressable("BuyAnother", faces, Bind(screen, &UI_NewCard::BuyAnother))
      .Height(170)
      .Into(screen.buyAnotherButton);
}

Widget RerollButtons(UI_NewCard& screen) {
  // The price is written once as the panel is built; no reference to its label is kept.
  const int price = Assets::Load<RewardSettings>("economy/rewards.json").CostForReroll;
  return Row({
      PushButton("RerollGems", Offer(LocIDs::NewCard_Reroll, Amount("icons/gem", Value(std::to_string(price)), 52)),
                 Bind(screen, &UI_NewCard::RerollWithGems), theme::kSky)
          .Size(460, 156)
          .Into(screen.buttonRerollGems),
      PushButton("RerollAd", Offer(LocIDs::NewCard_Reroll, Amount("icons/ad", Label(LocIDs::Free), 52)),
                 Bind(screen, &UI_NewCard::ShowRerollAd), theme::kAd)
          .Size(460, 156)
          .Into(screen.buttonRerollAd)
          .Then(NeedsRewardedAd),
  });
}

Widget LuckyMeter(UI_NewCard& screen) {
  // Update leaves the text alone while the bar is already at its target, so 0 is written here to
  // start with. Into must come before Then, because the callback uses the stored reference.
  const Widget percent = Label(LocIDs::LuckyFind_Percentile, Type::Small).Into(screen.progressText).Then([&](auto&) {
    screen.progressText->SetSubstituteStrings({0}, false);
  });
  // The thin bar on the disc repeats the main one; Update sets both to the same value.
  const Widget button = Disc(theme::kPaper, 130, {Icon("icons/clover", 92).At(anchor::kCentre, {0, 6})})
                            .With({Bar(theme::kCoin, 22).Across(0, 22, -6, 14).Into(screen.buttonSlider)});
  return Row({Column({Label(LocIDs::LuckyFind_Name).Height(56),
                      Bar(theme::kGo, 56, {percent}).Into(screen.progressSlider)})
                  .Gap(6)
                  .Width(520),
              Pressable("LuckyBoost", button, [] { PanelManager::EnablePanel(PanelID::LuckyBoost); })
                  .Into(screen.luckyFindButton)})
      .Then([&screen](SceneObject& meter) {
        // The meter stands at scale 1 while the boost is not ready (inactive 1) and swells to 1.08
        // once it is (inactive 0).
        screen.progressAnimator = AddSwitchAnimator(meter, "Inactive", [](SceneObject& object, float inactive) {
          object.SetLocalScale(1.08f - 0.08f * inactive);
        });
      });
}

}  // namespace

void BuildNewCardPanel(SceneObject& parent) {
  Panel& panel = AddPanel(parent, PanelID::NewCard);
  auto& screen = panel.Owner().Add<UI_NewCard>();
  const Action close = Bind(screen, &UI_NewCard::ClosePanel);
  panel.OnAndroidBackButton.Subscribe(close);
  Mount(panel,
        {
            PrizeStage(110),
            FlippingCard(screen).At(anchor::kCentre, {0, 110}),
            LuckyMeter(screen).Across(1, 140, -theme::kTopBar - 90).Enter(Entrance::FromTop),
            RerollButtons(screen).Across(0, 156, 304).Enter(Entrance::FromBottom),
            Row({BuyAnotherButton(screen).Width(460), PrimaryButton("Close", LocIDs::Confirm_Ok, close).Width(460)})
                .Across(0, 170, 110)
                .Enter(Entrance::FromBottom),
        });
}

}  // namespace game
