// The layout of the stage select: a carousel of stage cards over a picture of the selected stage.
#include "engine/canvas/canvas.h"
#include "engine/canvas/layout_group.h"
#include "engine/canvas/scroll_view.h"
#include "game/screens/stages/stage_select_tile.h"
#include "game/screens/stages/ui_progress_container.h"
#include "game/screens/stages/ui_stage_select.h"
#include "game/ui/kit/kit.h"
#include "game/ui/widgets/scroll_snap.h"

namespace game {
namespace {

using namespace kit;

// Builds the stage carousel panel and the template for its cards. BuildStageSelectPanel creates
// the UI_StageSelect first, hands it BuildTile as its card template, then mounts widgets that
// write themselves into its fields. BuildTile lays three contents in one card body, for the
// completed, current and next stage, and each owns a StageSelectTileState. A component is added
// before the widgets that bind to it, because Into needs an existing field to fill.
constexpr Vec2 kCardSize{840, 1420};
constexpr float kHeaderHeight = 480;
constexpr float kNodeSize = 100;

// The discs are alternative looks for one node, each bound to its own field so that it can be
// switched separately. The number comes after them in the list and serves whichever look is on.
// The notifier is one widget stored in two fields, so the icon and its object can't be shown
// apart.
void BuildNode(SceneObject& object) {
  auto& node = object.Add<UI_ProgressNode>();
  node.normalTextColour = theme::kWhite;
  node.lockedTextColour = Colour::Hex(0xE4E2F4);
  Mount(object,
        {
            Disc(theme::kGo, kNodeSize).Into(node.completeContainer),
            Disc(theme::kMuted, kNodeSize).Into(node.lockedContainer),
            Disc(theme::kDanger, kNodeSize).Into(node.bossContainer),
            Disc(theme::kEpic, kNodeSize).Into(node.rewardContainer),
            Box({Glow(theme::kCoin, 200), Disc(theme::kCoin, 116).Loop(Idle::Pulse)}).Into(node.currentContainer),
            Value({}, Type::Small).Fill({12, 14, 12, 22}).Into(node.textObejct),
            Portrait().Size(60, 60).At(anchor::kTopRight, {14, 22}).Into(node.notifierIcon).Into(node.notifier),
        });
}

Widget ProgressStrip(UI_ProgressContainer& strip) {
  // The strip only receives the recipe for a node; no node is made here.
  strip.nodeTemplate = {"Node", BuildNode};
  // Five cells of 100 with four gaps of 12 make a row 548 wide. Two rows take 212 of the 260 that
  // remain of the height of 272 below the top inset of 12, so a third row would not fit.
  return Box({
                 Portrait().Size(84, 84).At(anchor::kTopLeft, {14, -42}).Into(strip.currentEnvIcon),
                 Grid({kNodeSize, kNodeSize}, 5)
                     .Gap(12)
                     .Align(anchor::kCentre)
                     .Fill({0, 12, 0, 0})
                     .Into(strip.nodeParent),
                 Portrait().Size(84, 84).At(anchor::kBottomRight, {-14, 32}).Into(strip.nextEnvIcon),
             })
      .On(Well())
      .Height(272);
}

Widget Reward(PictureName icon, Ref<SceneObject>& object, Ref<Text>& count) {
  // The icon of 108 and the count of 48 add up to 156, the height of the row in Rewards. The whole
  // column goes into the object field, so hiding that object removes the icon together with its
  // count.
  return Column({Icon(icon, 108), Value({}, Type::Small).Height(48).Into(count)}).Gap(0).Width(136).Into(object);
}

Widget Rewards(StageSelectTileState& state, LocIDs heading) {
  state.animalRaritySprites = {"cards/normal", "cards/epic", "cards/legendary"};
  Widget newToy = Portrait().Size(88, 108).With({Icon("icons/question", 60)}).Into(state.animalUnlockImage);
  // Five columns of 136 and four gaps of 6 need 704. The card leaves 712: 840, less 44 for the
  // body's insets, 52 for the content's padding and 32 for this well's own. A sixth reward or a
  // wider column would need new sizes.
  return Column({
                    Label(heading, Type::Caption).Height(46),
                    Row({
                            Reward("icons/coin", state.coinGO, state.coinCount),
                            Reward("icons/gem", state.gemGO, state.gemCount),
                            Reward("icons/chest_basic", state.basicChestGO, state.basicChestCount),
                            Reward("icons/chest_epic", state.epicChestGO, state.epicChestCount),
                            Column({newToy, Label(LocIDs::New, Type::Small).Height(48)})
                                .Gap(0)
                                .Width(136)
                                .Into(state.animalGO),
                        })
                        .Gap(6)
                        .Height(156),
                })
      .On(Well())
      .Pad(16)
      .Gap(4);
}

Widget LevelHeading(StageSelectTileState& state) {
  return Label(LocIDs::Level_And_Number, Type::Lead).FontSize(60).Into(state.currentLevelText);
}

Widgets CurrentContent(StageSelectTileState& state) {
  // Must come before the list below, which dereferences progressContainer to build the strip. The
  // other two contents leave this field alone.
  state.progressContainer = state.Owner().Add<UI_ProgressContainer>();
  // Both battle buttons run the same GoToBattleground and share the name "Battle"; they differ in
  // icon, colour and the field that holds them.
  const auto battle = [&state](PictureName icon, Colour colour) {
    return PushButton("Battle", Amount(icon, Label(LocIDs::Battle, Type::Title), 96),
                      Bind(state, &StageSelectTileState::GoToBattleground), colour)
        .Size(theme::kPrimaryButton);
  };
  return {
      Row({LevelHeading(state),
           Tag(Label(LocIDs::Banner_BossBattle, Type::Small)).Width(300).Into(state.bossBattleText)})
          .Height(84),
      ProgressStrip(*state.progressContainer),
      Rewards(state, LocIDs::Rewards),
      battle("icons/swords", theme::kGo).Into(state.attackBattleButton),
      battle("icons/boss", theme::kDanger).Into(state.bossBattleButton),
  };
}

Widgets CompletedContent(StageSelectTileState& state) {
  // The trophy is as tall as the current stage's progress strip, 272, and the last line as tall as
  // its battle button. The rows therefore keep their places from one state to the next.
  return {
      Row({LevelHeading(state)}).Height(84),
      Icon("icons/trophy", 272),
      Rewards(state, LocIDs::StageSelect_RewardsClaimed),
      Amount("icons/check", Label(LocIDs::Complete, Type::Lead), 84).Height(theme::kPrimaryButton.y),
  };
}

Widgets NextContent(StageSelectTileState& state) {
  // Follows the same row heights as CompletedContent. The last label is bound, unlike the one
  // there, so that its text can be filled in for the stage.
  return {
      Row({LevelHeading(state)}).Height(84),
      Icon("icons/lock", 272),
      Rewards(state, LocIDs::Rewards),
      Label(LocIDs::Unlocks_In_Replace, Type::Lead).Wrap().Height(theme::kPrimaryButton.y).Into(state.unlocksInLevel),
  };
}

Widget Content(Ref<StageSelectTileState>& field, Widgets (*content)(StageSelectTileState&)) {
  // The state is created when the column is set up, and content runs after it because the widgets
  // bind to that state's fields. The lambda holds the field by reference, so the tile that owns
  // the field must still exist at that point; BuildTile sees to this by building the card before
  // it returns.
  return Column().Pad({26, 20, 26, 36}).Setup([&field, content](SceneObject& object) {
    field = object.Add<StageSelectTileState>();
    Mount(object, content(*field));
  });
}

void BuildTile(SceneObject& object) {
  auto& tile = object.Add<StageSelectTile>();
  // The rows of 60, 270 and 100 total 430 and fit the header's height of 460.
  const Widget header =
      Column({
                 Label(LocIDs::StageAndNumber).Height(60).Into(tile.stageNumber),
                 Box({Rays(theme::kWhite.WithAlpha(0.7f), 440), Portrait().Size(270, 270).Into(tile.levelIcon)})
                     .Height(270),
                 Label(Type::Title).Height(100).Into(tile.levelName),
             })
          .Gap(0)
          .Across(1, kHeaderHeight - 20, -20, 40);
  // The three contents share this one area instead of following one another. The body starts below
  // the header at 480 and ends 44 above the card's edge, which leaves 1420 - 480 - 44 = 896 in
  // height.
  const Widget body =
      Card(theme::kPaper, {Content(tile.completedContainer, CompletedContent),
                           Content(tile.currentContainer, CurrentContent), Content(tile.nextContainer, NextContent)})
          .Fill({22, kHeaderHeight, 22, 44});
  // In a wide window its neighbours show beyond the column.
  Card(theme::kWhite, {header, body}, 1.3f).Size(kCardSize).CoverScreen().Into(tile.background).BuildOn(object);
}

Widget Carousel(UI_StageSelect& screen) {
  // Padding each end by half of the spare width lets the first and last cards rest in the middle
  // too. A reference width of 1080, for instance, would give (1080 - 840) / 2 = 120 a side. The
  // value follows kCardSize, so a new card width needs no change here.
  const float toCentre = (Canvas::kReferenceSize.x - kCardSize.x) / 2;
  return ScrollStrip(Row().Gap(-20).Pad(Edges::Sides(toCentre, 0)).Into(screen.tileParent))
      .Then([&screen](SceneObject& object) {
        // This step reads the ScrollView on the strip's object and the row stored in tileParent,
        // so both must exist before it runs.
        auto& snap = object.Add<ScrollSnap>();
        snap.buttonScroll = object.Get<ScrollView>();
        // Taken from buttonScroll, which therefore has to be assigned first.
        snap.buttonHolder = snap.buttonScroll->content;
        snap.horizontalLayout = screen.tileParent->Get<LayoutGroup>();
        // At this scale a card of 840 by 1420 shrinks to about 739 by 1250.
        snap.unfocusedElementMinScale = 0.88f;
        snap.snapTime = 0.35f;
        snap.sliderStopSpeed = 900;
        screen.scrollController = snap;
      });
}

}  // namespace

void BuildStageSelectPanel(SceneObject& parent) {
  Panel& panel = AddPanel(parent, PanelID::StageSelect);
  panel.panelsToShow = {PanelID::Currency};
  panel.panelsNotToShow = {PanelID::Nav};
  auto& screen = panel.Owner().Add<UI_StageSelect>();
  // BuildTile puts the StageSelectTile on the object it is given, which is what the screen expects
  // of a card's root.
  screen.tileTemplate = {"Stage", BuildTile};
  // One action serves both the on-screen button and Android's back button, so the two ways out
  // can't drift apart.
  const Action back = Bind(screen, &UI_StageSelect::ReturnToMenu);
  panel.OnAndroidBackButton.Subscribe(back);

  // The order matters: the picture and its dimmer come before the carousel, and the back button
  // comes last. The picture starts out as a placeholder and is bound to backgroundImage so that
  // the screen can replace it.
  Mount(panel, {
                   Backdrop(),
                   CoverPicture("kit/nothing").CoverScreen().Into(screen.backgroundImage),
                   Dimmer(0.35f),
                   Carousel(screen).Fill({0, theme::kTopBar, 0, 60}).Enter(Entrance::FromBottom),
                   BackButton(back),
               });
}

}  // namespace game
