// The layout of the set-up screen: its header, its buttons, the buying lesson and the barracks.
#include "engine/animation/animator.h"
#include "engine/canvas/scroll_view.h"
#include "engine/canvas/slider.h"
#include "game/screens/hud/level_header.h"
#include "game/screens/set_up/ui_animal_tile.h"
#include "game/screens/set_up/ui_animal_tile_manager.h"
#include "game/screens/set_up/ui_battlefield_set_up.h"
#include "game/ui/kit/kit.h"
#include "game/ui/panels/panel_manager.h"

namespace game {
namespace {

using namespace kit;
using SetUp = UI_BattlefieldSetUp;

// Builds the widget tree from one function per region and mounts it on the panel. Each function
// takes the screen component and uses Into to store the objects it makes in that component's
// fields, which the screen's own code later switches and fills; a widget left out leaves its field
// empty. Buttons are bound to methods of the same component. Within a Box later children lie over
// earlier ones, so their order matters. The barracks card's height is derived from the tile size,
// so the list and the card change together.
constexpr float kHeaderY = -theme::kTopBar;
// Shared by the barracks, start and buying buttons, which keeps them on one line; the pointing
// hand is placed from the same two values.
constexpr float kButtonsY = 48, kButtonsHeight = 200, kSideButtonWidth = 270;
// The barracks list is as tall as two whole rows of tiles, so that no name or stars are cut before the player scrolls.
constexpr int kBarracksColumns = 5, kBarracksRows = 2;
constexpr float kTileGap = 12, kTilePad = 14, kListInset = 8;
// The tools above the list begin 34 down and are 120 high, ending at 154, so 172 leaves 18 between
// them and the list.
constexpr float kListTop = 172, kListBottom = 80;
// Each row, the last too, ends with a gap, so two rows fill the view exactly and no edge of a third peeks in.
constexpr Edges kTilePadding{kTilePad, kTilePad, kTilePad, kTileGap};
// For tiles 200 high this is 14 + 2 * (200 + 12) + 2 * 8 = 454. The insets are added because the
// list is drawn that much inside its well.
constexpr float kListHeight = kTilePad + kBarracksRows * (kBarracksTileSize.y + kTileGap) + 2 * kListInset;
// The part that shows on screen; with the 454 above it is 172 + 454 + 80 = 706.
constexpr float kBarracksHeight = kListTop + kListHeight + kListBottom;
// The card's lower corners lie this far below the screen's edge.
constexpr float kBarracksSunk = 60;

Widget BossTitle(SetUp& screen) {
  const auto leave = [](SceneObject& object, float progress) { Fade(object, 1 - progress); };
  const auto arrive = [](SceneObject& object, float progress) {
    // The exit clip leaves the title fully faded, so it must be made opaque again or a later
    // entrance would pop in unseen.
    Fade(object, 1);
    PopIn(object, progress);
  };
  return Ribbon(Row({Icon("icons/boss", 84), Label(Type::Heading).Into(screen.bossName)}).Gap(12), theme::kDanger)
      .Width(860)
      .At(anchor::kTop, {0, -118})
      .Into(screen.bossUI)
      .Setup([=, &screen](SceneObject& object) {
        // StartBattle fires the Exit trigger, so the name must agree there and here. The two drive
        // functions are captured by copy because this runs after they may have gone out of scope;
        // the screen is captured by reference and has to outlive the setup.
        screen.bossTitleAnimator = AddAnimator(
            object, {{"In", {.length = 0.5f, .drive = arrive}}, {"Exit", {.length = 0.15f, .drive = leave}}},
            {{.to = "Exit", .trigger = "Exit"}});
      });
}

Widget Header(SetUp& screen) {
  // Both counts share one parent so that a single switch, unitsUI, hides them when the boss title
  // is shown instead.
  return Box({
                 LevelPlate().Into(screen.levelText),
                 Box({ArmyCount(true).Into(screen.playerCount), ArmyCount(false).Into(screen.enemyCount)})
                     .Into(screen.unitsUI),
                 BossTitle(screen),
             })
      .Across(1, theme::kTouchSize, kHeaderY)
      .Enter(Entrance::FromTop);
}

// A wide button whose icon sticks out of its top.
Widget SideButton(std::string name, PictureName icon, Widgets lines, Action action, Colour colour) {
  // The text is aligned to the bottom because the lower part of the icon still hangs inside the
  // button and would cover lines placed higher.
  return PushButton(std::move(name), Column(std::move(lines)).Gap(0).Align(anchor::kBottom), std::move(action), colour)
      .Size(kSideButtonWidth, kButtonsHeight)
      .With({Icon(icon, 116).At(anchor::kTop, {0, 52})});
}

// The reference is kept until setup runs, so pass a field of the screen and not a local.
// "Inactive" is the name that UpdateCardButton and UpdateMergeAllButton set.
Widget GreysWhenInactive(Widget button, Ref<Animator>& animator) {
  return button.Setup([&animator](SceneObject& object) { animator = AddSwitchAnimator(object, "Inactive", GreyOut); });
}

Widget BuyingButtons(SetUp& screen) {
  // The cost label is stored on its own because the screen recolours it when the coins do not
  // suffice; the dot is switched together with it.
  const Widget buy = SideButton("BuyCard", "icons/card",
                                {Label(LocIDs::SetUp_BuyToy, Type::Small).Height(46),
                                 Amount("icons/coin", Value().Into(screen.cardButtonCost), 52).Height(60)},
                                Bind(screen, &SetUp::GetAnimalCard), theme::kLegendary)
                         .With({Dot().Into(screen.cardNotifier)});
  const Action openLuckyBoost = [] { PanelManager::EnablePanel(PanelID::LuckyBoost); };
  // The two buttons take the same place, and UpdateLuckyBoostProgress shows at most one of them.
  // The bar is stored twice, as the slider to set its value and as the object to show or hide it.
  return Box({
                 GreysWhenInactive(buy, screen.buyCardButton).Into(screen.cardButton),
                 SideButton("LuckyBoost", "icons/clover", {Label(LocIDs::LuckyFind_Name).Wrap().Height(106)},
                            openLuckyBoost, theme::kEpic)
                     .With({Dot()})
                     .Into(screen.luckyBoostButton),
                 Bar(theme::kEpic, 52,
                     {Label(LocIDs::LuckyFind_Percentile, Type::Small).Into(screen.progressText),
                      Icon("icons/clover", 72).At(anchor::kLeft, {-24, 0})})
                     .Width(230)
                     .At(anchor::kTop, {8, 116})
                     .Into(screen.progressSlider)
                     .Into(screen.progressSliderRootObject),
             })
      .Size(kSideButtonWidth, kButtonsHeight)
      .At(anchor::kBottomRight, {-theme::kMargin, kButtonsY})
      .Enter(Entrance::FromBottom);
}

Widget BuyingLesson(SetUp& screen) {
  const auto leave = [](SceneObject& object, float progress) { Fade(object, 1 - progress); };
  // The dimmer comes first so that the speech and the hand are drawn over it.
  return Box({
                 Dimmer(0.55f),
                 Speech(LocIDs::FTUE_BuyAnimals).At(anchor::kBottomRight, {-theme::kMargin, 520}),
                 PointingHand().At(anchor::kBottomRight, {-100, 310}),
             })
      .Named("BuyingLesson")
      .Into(screen.ftue)
      .Setup([=, &screen](SceneObject& object) {
        // The lesson's code plays these clips through ftueAnim, so a renamed clip has to be
        // renamed there too.
        screen.ftueAnim = AddAnimator(object, {{"ANM_FTUE_On1", {.length = 0.3f, .drive = Fade}},
                                               {"Off", {.length = 0.2f, .events = {{1, "Hide"}}, .drive = leave}}});
        // The fade alone would leave the object active, and ftueActive reads that state: the back
        // key would stay blocked. This event is what ends the lesson.
        screen.ftueAnim->On("Hide", Bind(object, &SceneObject::SetActive, false));
      })
      .Hidden();
}

// The lesson lies over every button but the one that buys.
Widget BottomPanel(SetUp& screen) {
  // The lesson's dimmer therefore comes after the barracks and start buttons and before the buying
  // ones. The parent is stored as bottomPanel, so opening the barracks hides everything in here at
  // once.
  return Box({
                 SideButton(
                     "Barracks", "icons/toybox",
                     {Label(LocIDs::Stable, Type::Small).Height(46), Value().Height(60).Into(screen.barracksCountMain)},
                     Bind(screen, &SetUp::ShowHideBarracks), theme::kSky)
                     .At(anchor::kBottomLeft, {theme::kMargin, kButtonsY})
                     .Enter(Entrance::FromBottom)
                     .Into(screen.barracksButton),
                 PrimaryButton("Start", LocIDs::Fight, Bind(screen, &SetUp::StartBattle))
                     .Size(420, kButtonsHeight)
                     .At(anchor::kBottom, {0, kButtonsY})
                     .Enter(Entrance::FromBottom)
                     .Into(screen.startButton),
                 PointingHand().At(anchor::kBottom, {-18, kButtonsY + kButtonsHeight - 30}).Into(screen.ftueHand),
                 BuyingLesson(screen),
                 BuyingButtons(screen),
             })
      .Named("BottomPanel")
      .Into(screen.bottomPanel);
}

Widget ToolButton(std::string name, PictureName icon, Widget label, Action action, Colour colour) {
  // The label takes whatever width the icon leaves, so these buttons can be stretched by the row
  // they stand in.
  return PushButton(std::move(name), Row({Icon(icon, 60), label.Grow()}).Gap(6), std::move(action), colour)
      .Height(theme::kTouchSize + 8);
}

Widget SellZone(SetUp& screen) {
  // The highlight is looked up by name once the card is built, so the string here and the one in
  // Find must stay the same. The whole zone starts hidden and is shown through ToggleSellButton.
  return Card(theme::kDanger, {Plate(theme::kWhite.WithAlpha(0.4f), 28).Fill({8, 8, 8, 22}).Named("Highlight").Hidden(),
                               Amount("icons/sell", Label(LocIDs::Barracks_Sell), 84).Fill({20, 6, 20, 20})})
      .Named("Sell")
      .Then([](SceneObject& object) { object.Add<UI_SellButton>().highlight = object.Find("Highlight"); })
      .Into(screen.sellButton)
      .Hidden();
}

Widget BarracksTools(SetUp& screen) {
  const Widget mergeAll = ToolButton("MergeAll", "icons/merge", Label(LocIDs::Merge_All, Type::Small),
                                     Bind(screen, &SetUp::MergeAllAnimals), theme::kLegendary);
  // The growing buttons divide the width that is left, merge-all taking 1.1 parts to recall's 0.9.
  // The sell zone is last, to lie on top, and its wide right inset leaves the close button
  // uncovered.
  return Row({
                 GreysWhenInactive(mergeAll, screen.mergeAllAnim).Grow(1.1f),
                 ToolButton("Recall", "icons/broom", Label(LocIDs::Recall_Army, Type::Small),
                            Bind(screen, &SetUp::ClearGrid), theme::kSky)
                     .Grow(0.9f),
                 ToolButton("Expand", "icons/plus", Value({}, Type::Small).Into(screen.barracksCountInBarracks),
                            Bind(screen, &SetUp::ShowExpandStablePopup), theme::kGem)
                     .Grow(),
                 CloseButton(Bind(screen, &SetUp::ShowHideBarracks)).Named("CloseBarracks"),
                 // Over the tools, which are of no use while a unit is held.
                 SellZone(screen).Fill({-4, -6, theme::kTouchSize + 12, -6}),
             })
      .Gap(16);
}

Widget Barracks(SetUp& screen) {
  const auto rise = [](SceneObject& object, float progress) {
    // Moves the card from a full visible height below its place, at progress 0, up to no shift at
    // 1. Halfway through the eased motion a height of 706 gives -353.
    RectTransform::Of(object).offset.y = -kBarracksHeight * (1 - ease::Out(progress));
  };
  // The grid is stored because it serves twice: tiles are added under it, and its height is what
  // the screen saves and restores around a removal.
  const Widget list = ScrollList(
      Grid(kBarracksTileSize, kBarracksColumns).Gap(kTileGap).Pad(kTilePadding).Into(screen.barracksContentRect));
  // The card is kBarracksSunk taller than its visible height, so whatever is measured from its
  // lower edge adds that much. The list's bottom inset is 80 + 60 = 140, which leaves it exactly
  // kListHeight. The hint reaches from 74 to 130 and so fits beneath it.
  return Card(theme::kPaper,
              {
                  BarracksTools(screen).Across(1, 120, -34, 34),
                  Well(theme::kSand, {Widget(list).Fill(Edges::Sides(0, kListInset)).Into(screen.barracksScrollRect),
                                      EmptyState("icons/toybox", LocIDs::Barracks_Empty, Type::Body)})
                      .Fill({30, kListTop, 30, kListBottom + kBarracksSunk})
                      .Into(screen.animalsPanel),
                  Label(LocIDs::Barracks_Hint, Type::Caption).Across(0, 56, kBarracksSunk + 14, theme::kMargin),
              })
      .Named("Barracks")
      .Across(0, kBarracksHeight + kBarracksSunk, -kBarracksSunk)
      .Into(screen.barracks)
      .Then([=, &screen](SceneObject& object) {
        AddAnimator(object, {{"On", {.length = 0.25f, .drive = rise}}});
        // Added in Then, after the children, because the lines below read fields that the
        // children's Into calls fill. The component sits on a card that starts hidden, which is
        // why its instance is missing until the barracks is first opened.
        auto& tiles = object.Add<UI_AnimalTileManager>();
        tiles.tilePrefab = BarracksTileTemplate();
        tiles.tileParent = screen.barracksContentRect->Owner();
        tiles.scrollRect = screen.barracksScrollRect;
        // Found by name inside the well, so it depends on the empty state's object being called
        // "Empty".
        tiles.emptyNotice = screen.animalsPanel->Find("Empty");
      })
      .Hidden();
}

}  // namespace

void BuildBattlefieldSetUpPanel(SceneObject& parent) {
  Panel& panel = AddPanel(parent, PanelID::BattlefieldSetUp);
  // The screen's Update deals with the back key itself, since it may have to close the barracks
  // first or ignore the press.
  panel.allowAndroidBackButton = false;
  panel.panelsToShow = {PanelID::Currency, PanelID::Flyouts};
  panel.panelsNotToShow = {PanelID::Nav, PanelID::Callouts};
  // The component lives on the panel's own object, so the references that the buttons and setup
  // functions hold to it last as long as the panel does.
  auto& screen = panel.Owner().Add<SetUp>();
  // UpdateCardButton picks between these two colours, so both are set before anything is mounted.
  screen.baseTextColour = theme::kWhite;
  screen.notEnoughCoinsColour = Colour::Hex(0xFF8A78);

  // The barracks is mounted last so that its card covers the rest when it rises.
  Mount(panel, {Header(screen), BackButton(Bind(screen, &SetUp::ReturnToMenu)).Into(screen.backButton),
                BottomPanel(screen), Barracks(screen)});
}

}  // namespace game
