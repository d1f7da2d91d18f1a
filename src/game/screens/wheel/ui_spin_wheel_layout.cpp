// The look of the prize wheel.
#include "engine/base/assets.h"
#include "engine/canvas/image.h"
#include "game/progression/rewards/reward_settings.h"
#include "game/screens/collection/unit_card_widgets.h"
#include "game/screens/wheel/spin_wheel_wedge.h"
#include "game/screens/wheel/ui_spin_wheel.h"
#include "game/ui/kit/kit.h"
#include "game/ui/panels/panel_manager.h"
#include "game/ui/widgets/stars_container.h"

namespace game {
using namespace kit;

namespace {

// Builds the prize wheel's panel and connects it to its UI_SpinWheel. BuildSpinWheelPanel loads
// the slots before it mounts the layout, because Face takes the number and size of the wedges from
// them. Into binds the built objects to the screen's fields, through which UI_SpinWheel later
// updates them. Face, AddPrize and SpinButtons each supply one part of the tree.
constexpr float kWheelSize = 960, kFaceSize = 860;
constexpr std::array kWedgeColours{theme::kSky, theme::kPaper, Colour::Hex(0xFF7F6B), Colour::Hex(0xFFE27A)};

// Face runs this for each slot's box. The wedge component is added first, so that the picture,
// label and stars have fields to be bound to.
void AddPrize(SceneObject& object) {
  auto& wedge = object.Add<SpinWheelWedge>();
  Mount(object, {Portrait().Size(130, 130).At(anchor::kTop, {0, -40}).Into(wedge.icon),
                 Label().Width(170).At(anchor::kTop, {0, -172}).Into(wedge.nameText),
                 RankStarsRow(48).At(anchor::kTop, {0, -180}).Into(wedge.stars)});
}

// Slot i is centred half a slot short of i slots anticlockwise from the pointer, which is where a spin stops it.
Widget Face(UI_SpinWheel& screen) {
  const std::size_t count = screen.spinWheelData.CurrencyItems.size();
  const float slot = 360.f / count;
  Widget face = Box().Size(kFaceSize, kFaceSize).Into(screen.wheelTransform);
  for (std::size_t i = 0; i < count; ++i) {
    // Each sector is the whole face picture, cut to its share of the circle and tilted into place:
    // with 8 slots, sector 3 shows an eighth and is tilted by 135 degrees. The four colours
    // repeat, so a count one above a multiple of four gives the last and first sectors the same
    // colour.
    face.With(
        {Picture("wheel/face").Tint(kWedgeColours[i % kWedgeColours.size()]).Tilt(slot * i).Then([=](auto& wedge) {
          Image& image = *wedge.template Get<Image>();
          image.fill = Image::Fill::Radial;
          image.fillAmount = 1.f / count;
        })});
  }
  // A second loop puts the dividers and prizes in front of all the sectors. With 8 slots, prize 3
  // is tilted by 112.5 degrees, the same angle that StopAngle(3) adds to its whole turns.
  for (std::size_t i = 0; i < count; ++i) {
    face.With({Box({Plate(theme::kInk, 4).Size(8, kFaceSize / 2).At(anchor::kTop)}).Tilt(slot * i),
               Box().Tilt(slot * (i - 0.5f)).Setup(AddPrize).Into(screen.wedges)});
  }
  return face;
}

// The three faces share one place and size. RefreshDisplay shows the free or the ad button while a
// spin is available, and otherwise the inactive face with the countdown below it.
Widget SpinButtons(UI_SpinWheel& screen) {
  const Widget spin = Label(LocIDs::Spinwheel_Spin, Type::Title);
  return Box({
                 PrimaryButton("SpinFree", LocIDs::Spinwheel_Spin,
                               Bind(screen, &UI_SpinWheel::ButtonEvent_SpinWheelFree))
                     .Into(screen.spinButtonFree),
                 PushButton("SpinAd", Amount("icons/ad", spin, 90), Bind(screen, &UI_SpinWheel::ButtonEvent_SpinWheel))
                     .Size(theme::kPrimaryButton)
                     .Into(screen.spinButtonAd)
                     .Then(NeedsRewardedAd),
                 ButtonFace(theme::kMuted, {Widget(spin).Fill({24, 10, 24, 26})}).Into(screen.spinButtonAdInactive),
                 Label(LocIDs::Challenge_TimeUntilReset).At(anchor::kBottom, {0, -76}).Into(screen.remainingTimeText),
             })
      .Size(theme::kPrimaryButton);
}

}  // namespace

void BuildSpinWheelPanel(SceneObject& parent) {
  Panel& panel = AddPanel(parent, PanelID::SpinWheel);
  auto& screen = panel.Owner().Add<UI_SpinWheel>();
  screen.spinWheelData = Assets::Load<SpinWheelData>("economy/wheel.json");
  // At 1.2 seconds the wheel has made 0.55 of its turn. The last two keys are both 1, so it rests
  // at its stop for 0.4 seconds before the routine ends and the prize is shown.
  screen.spinCurve = {{0, 0}, {0.3f, 0.08f}, {1.2f, 0.55f}, {2.4f, 0.9f}, {3.3f, 0.988f}, {3.8f, 1}, {4.2f, 1}};
  screen.rotations = 4;
  screen.tickedIcon = "icons/check";
  screen.untickedIcon = "icons/wheel";
  const Action close = [] { PanelManager::DisablePanel(PanelID::SpinWheel); };
  panel.OnAndroidBackButton.Subscribe(close);

  const int spins = Assets::Load<RewardSettings>("economy/rewards.json").spinWheelSpinsPerDay;
  // One mark for each daily spin, collected in tickImages, which UI_SpinWheel indexes by the
  // number of spins used.
  const Widget marks = Row(Widgets(spins, Icon("icons/wheel", 76).Into(screen.tickImages)));
  // Only the face is bound to wheelTransform, so the rim, hub and pointer stay still in front of
  // it as it turns.
  Mount(panel, {PrizeStage(40),
                Column({
                           Ribbon(Label(LocIDs::SpinWheel_Title, Type::Heading), theme::kLegendary),
                           Space(20),
                           Box({Face(screen), Picture("wheel/rim"),
                                Disc(theme::kCoin, 170, {Icon("icons/star", 110).At(anchor::kCentre, {0, 8})}),
                                Picture("wheel/pointer").Size(110, 140).At(anchor::kTop, {0, 56})})
                               .Size(kWheelSize, kWheelSize),
                           Row({Label(LocIDs::Spinwheel_Daily), marks}).On(Plate()).Size(720, 110),
                           SpinButtons(screen),
                       })
                    .Fill({0, theme::kTopBar, 0, 90})
                    .Enter(Entrance::Pop),
                TopRight(CloseButton(close)).Into(screen.closeButton)});
}

}  // namespace game
