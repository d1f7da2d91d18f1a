// The look of a unit kind's details.
#include "game/screens/collection/toy_turntable.h"
#include "game/screens/collection/ui_animal_info_panel.h"
#include "game/screens/collection/unit_card_widgets.h"
#include "game/ui/kit/kit.h"
#include "game/ui/widgets/stars_container.h"

namespace game {
using namespace kit;

namespace {

// Composes the details panel from small builder functions, which store their widgets in the
// screen's fields through Into. Showcase holds the model with its stars and rank buttons, and
// Facts holds the description, stats, perk and source. The texts that depend on the unit are left
// for Fill and UpdateInfo, so the screen component has to exist before any of these functions is
// called.
Widget Stat(PictureName icon, LocIDs name, Ref<Text>& value) {
  // The two heights add up to 102 with no gap between them, and must fit with the padding into the
  // 128 high cells that Facts lays out.
  const Widget texts = Column({Label(name, Type::Caption).Align(anchor::kLeft).Height(44),
                               Value({}, Type::Lead).Align(anchor::kLeft).Height(58).Into(value)});
  return Row({Icon(icon, 84), Widget(texts).Gap(0).Grow()}).On(Well()).Pad({24, 10, 16, 6}).Gap(20);
}

// The sign of `step` picks the arrow and its side, and the same value is bound to ChangeRank, so
// look and effect cannot disagree.
Widget RankButton(UI_AnimalInfoPanel& screen, std::string name, int step, Ref<UILocLabelBase>& label) {
  // UpdateInfo puts in the rank that a tap leads to: at rank 2 the buttons get 1 and 3.
  const Widget text = Label(LocIDs::Collection_Toy_Rank, Type::Small).Grow().Into(label);
  const Widget arrow = Icon(step < 0 ? PictureName("icons/arrow_left") : PictureName("icons/arrow_right"), 50);
  return PushButton(std::move(name), Row(step < 0 ? Widgets{arrow, text} : Widgets{text, arrow}).Gap(4),
                    Bind(screen, &UI_AnimalInfoPanel::ChangeRank, step), theme::kSky)
      .Size(250, 120);
}

Widget Showcase(UI_AnimalInfoPanel& screen) {
  // The light comes first so that it lies behind the model. The rank buttons are stored whole,
  // which lets UpdateInfo hide one at the end of the range.
  return Box({

      PrizeLight(900).At(anchor::kCentre),
      Turntable(640, 1).At(anchor::kCentre, {0, 20}).Into(screen.turntable),
      RankStarsRow(76).At(anchor::kBottom, {0, 24}).Into(screen.rankStars),
      RankButton(screen, "RankDown", -1, screen.levelLeftText).At(anchor::kBottomLeft).Into(screen.levelLeftButton),
      RankButton(screen, "RankUp", 1, screen.levelRightText).At(anchor::kBottomRight).Into(screen.levelRightButton),
  });
}

Widget Facts(UI_AnimalInfoPanel& screen) {
  const Widget perk = Column({Label(Type::Lead).Align(anchor::kLeft).Height(62).Into(screen.perkName),
                              Label(Type::Caption).Align(anchor::kTopLeft).Grow().Into(screen.perkDescription)});
  // Four stats in two columns make two rows, so the grid takes 2 x 452 + 16 = 920 across and 2 x
  // 128 + 16 = 272 down.
  return Column({
                    Label(Type::Body).FontSize(38).Height(110).Into(screen.description),
                    Grid({452, 128}, 2,
                         {Stat("icons/heart", LocIDs::Health, screen.health),
                          Stat("icons/sword", LocIDs::Attack, screen.attack),
                          Stat("icons/timer", LocIDs::Attack_Speed, screen.attackSpeed),
                          Stat("icons/speed", LocIDs::Stat_Movement, screen.moveSpeed)})
                        .Gap(16),
                    Row({Portrait().Size(130, 130).Into(screen.perkIcon), Widget(perk).Gap(0).Grow()})
                        .On(Well())
                        .Pad({24, 16, 24, 10})
                        .Height(210),
                    Label(LocIDs::Get_In_Replace, Type::Caption).Height(46).Into(screen.getInText),
                })
      .On(Card())
      .Gap(16)
      .Pad({44, 30, 44, 40});
}

}  // namespace

void BuildCollectionDetailsPanel(SceneObject& parent) {
  Panel& panel = AddPanel(parent, PanelID::CollectionDetails);
  auto& screen = panel.Owner().Add<UI_AnimalInfoPanel>();
  // The close button and the Android back button share this action, so both ways out stop the
  // turntable and refresh the collection.
  const Action close = Bind(screen, &UI_AnimalInfoPanel::ReturnToCollection);
  panel.OnAndroidBackButton.Subscribe(close);
  // The cover picture is a placeholder until Fill sets its sprite, and its 0.8 alpha lets some
  // navy through. Showcase grows into the height that the other rows leave.
  Mount(panel, {Backdrop(theme::kNavy)
                    .With({CoverPicture("kit/nothing").Tint(theme::kWhite.WithAlpha(0.8f)).Into(screen.background)}),
                Column({
                           Label(Type::Title).Height(110).Into(screen.name),
                           RarityTag(screen.rarityBacking, screen.rarityText),
                           Showcase(screen).Grow(),
                           Facts(screen).Enter(Entrance::FromBottom),
                           TextButton("Close", LocIDs::Confirm_Close, close, theme::kGo).Width(480),
                       })
                    .Gap(16)
                    .Pad(theme::kMargin)});
}

}  // namespace game
