// The layouts of the house ads: full screen, and as a banner.
#include "game/battle/catalogue/animal_unit.h"
#include "game/battle/catalogue/portraits.h"
#include "game/screens/sheets/house_ad.h"
#include "game/screens/sheets/sheet.h"
#include "game/ui/kit/kit.h"

namespace game {
namespace {

using namespace kit;

// Lays out the game's own ads as kit widgets: one full-screen design that the interstitial and the
// rewarded ad share, told apart by a flag, and a strip for the banner. BuildAd adds the HouseAd
// component to the sheet's object before it makes a widget, because the widgets are then tied to
// the component's fields with Into and to its Close. Both designs take their toy from
// HouseAd::NextToy.
Widget Toy(const AnimalUnit& toy, int rank, float size) {
  // The callback holds the unit by reference, so the unit must still exist when the widget is
  // built.
  return Portrait().Size(size, size).Then([&toy, rank](SceneObject& object) {
    object.Get<Image>()->texture = UnitPortrait(toy, rank);
  });
}

Widget AdMark(float height) {
  return Plate(theme::kCoin, 16, {Label(LocIDs::Ad_Label, Type::Caption).Fill({10, 0, 10, 2})}).Size(130, height);
}

// Two of a kind make one of the next rank.
Widget MergeLesson(const AnimalUnit& toy) {
  const auto tile = [&toy](int rank, Colour colour) {
    return Card(colour, {Toy(toy, rank, 190).At(anchor::kCentre, {0, 8})}, 0.8f).Size(220, 230);
  };
  return Row({tile(1, theme::kNormal), Icon("icons/plus", 70), tile(1, theme::kNormal), Icon("icons/arrow_right", 80),
              tile(2, theme::kCoin).Loop(Idle::Pulse)})
      .Gap(16);
}

void BuildAd(Sheet& sheet, bool rewarded) {
  auto& ad = sheet.Owner().Add<HouseAd>(rewarded);
  const AnimalUnit& toy = HouseAd::NextToy();
  const Action close = Bind(ad, &HouseAd::Close);

  const Widget poster = Column({
      Label(LocIDs::Ad_Meet, Type::Heading).Tint(theme::kCoin),
      Label(toy.animalName, Type::Title).FontSize(104).Height(150),
      Box({Rays(theme::kCoin.WithAlpha(0.55f), 900).At(anchor::kCentre), Glow(theme::kWhite, 640).At(anchor::kCentre),
           Toy(toy, 5, 620).At(anchor::kCentre).Loop(Idle::Bob)})
          .Height(660),
      Label(LocIDs::Ad_Tagline, Type::Heading),
      MergeLesson(toy),
  });
  // The bar is handed to the component twice: as the slider to fill, and as one of the objects
  // that belong to the countdown.
  const Widget countdown =
      Bar(theme::kGo, 84, {Label(rewarded ? LocIDs::Ad_RewardIn : LocIDs::Ad_CloseIn).Into(ad.countdownText)})
          .Into(ad.progress)
          .Into(ad.whileCounting);
  Widget corner = TopRight(CloseButton(close));
  // A rewarded ad can be left from the start, so its corner button is there throughout. An
  // interstitial's joins the objects that wait for the end of the countdown.
  if (!rewarded) corner.Into(ad.onceFinished);

  // The countdown and the button below it overlap at the bottom edge, which works because they
  // take turns: one is in whileCounting, the other in onceFinished.
  Mount(sheet, {
                   Backdrop(rewarded ? theme::kStage : theme::kWall),
                   Widget(poster).Gap(20).Width(1000).At(anchor::kCentre, {0, 40}).Enter(Entrance::Pop),
                   AdMark(64).At(anchor::kTopLeft, {theme::kMargin, -44}),
                   corner,
                   Widget(countdown).Width(760).At(anchor::kBottom, {0, 110}),
                   PrimaryButton("Done", rewarded ? LocIDs::Ad_Collect : LocIDs::Ad_Continue, close)
                       .At(anchor::kBottom, {0, 70})
                       .Into(ad.onceFinished),
               });
}

}  // namespace

// The flag also sets the length that HouseAd counts to: 3 here, 5 for a rewarded ad.
void BuildInterstitialAdSheet(Sheet& sheet) { BuildAd(sheet, false); }
void BuildRewardedAdSheet(Sheet& sheet) { BuildAd(sheet, true); }

// Takes a plain object, not a Sheet: a banner answers no request, so it has no button.
void BuildAdBanner(SceneObject& object) {
  const AnimalUnit& toy = HouseAd::NextToy();
  Row({AdMark(52), Toy(toy, 3, 110), Label(toy.animalName).Tint(theme::kCoin),
       Label(LocIDs::Ad_Tagline, Type::Small).Grow()})
      .On(Plate(Colour::Hex(0x000000), 4))
      .Pad({24, 0, 24, 0})
      .Across(0, 120)
      .BuildOn(object);
  object.Add<AdBanner>();
}

}  // namespace game
