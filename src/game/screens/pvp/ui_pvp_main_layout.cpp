// The layout of the rivals list and its rows.
#include "engine/canvas/text.h"
#include "game/online/social/share_screen_button.h"
#include "game/screens/pvp/ui_pvp_main.h"
#include "game/ui/kit/kit.h"

namespace game {
namespace {

using namespace kit;

// Builds the rivals panel in two parts: a builder for a single player's row, and the fixed page
// that holds the list of rows. The page doesn't create rows itself; it hands the row builder to
// the screen as a template. Widgets are stored through `Into` in the fields of the tile or the
// screen, which is how those components reach them later. Components are therefore added before
// the widgets that bind to them.
void BuildPlayerTile(SceneObject& object) {
  auto& tile = object.Add<PvpPlayerTile>();
  const Widget name = Column({
      Value({}, Type::Lead).Align(anchor::kLeft).Height(64).Into(tile.displayNameText),
      Label(LocIDs::Pvp_BuiltIn, Type::Caption).Align(anchor::kLeft).Height(44).Into(tile.builtInMark),
  });
  // Only the name column grows, so it takes the width left over by the counter, the tag and the
  // icon.
  const Widget look = Row({
                              Counter(theme::kSky, 112).Into(tile.rankText),
                              Widget(name).Gap(0).Align(anchor::kLeft).Grow(),
                              Tag(Label(LocIDs::Pvp_You, Type::Small), theme::kGo).Width(150).Into(tile.ownMark),
                              Icon("icons/swords", 96).Into(tile.fightMark),
                          })
                          .Gap(theme::kGap)
                          .Pad({28, 14, 36, 30})
                          .On(Card());
  // The click is bound to this object's own tile, so each row built from the template answers for
  // itself.
  Pressable("Player", look, Bind(tile, &PvpPlayerTile::OnClick)).Height(172).BuildOn(object);
}

// Starts hidden. The screen holds both the card and its text, so it can show the card and change
// its wording; the button tries again through Refresh.
Widget Problem(UI_PvpMain& screen) {
  return Column({
                    Icon("icons/exclamation", 150),
                    Label(LocIDs::Pvp_Unavailable, Type::Body).Into(screen.problemText),
                    TextButton("Retry", LocIDs::Retry, Bind(screen, &UI_PvpMain::Refresh)).Width(420),
                })
      .Gap(theme::kGap)
      .Pad({56, 48, 56, 64})
      .On(Card(theme::kSand))
      .Width(820)
      .At(anchor::kCentre)
      .Hidden()
      .Into(screen.problem);
}

}  // namespace

void BuildPvpMainPanel(SceneObject& parent) {
  Panel& panel = AddPanel(parent, PanelID::PvpMain);
  auto& screen = panel.Owner().Add<UI_PvpMain>();
  auto& share = panel.Owner().Add<ShareScreenButton>();
  screen.playerTileTemplate = {"Player", BuildPlayerTile};
  panel.panelsToShow = {PanelID::Currency};
  panel.panelsNotToShow = {PanelID::Nav};
  // The Android button and the BackButton below share one handler, so both leave the screen in the
  // same way.
  panel.OnAndroidBackButton.Subscribe(Bind(screen, &UI_PvpMain::Back));

  // The list, the spinner and the problem card share one Box, so the last two sit centred over the
  // list instead of taking a place in the column. That Box grows to fill the height between the
  // intro text and the row of buttons.
  Mount(panel,
        {
            Page(Column({
                            Ribbon(Label(LocIDs::Pvp_Title, Type::Heading), theme::kDanger),
                            Label(LocIDs::Pvp_Intro).Height(64).Into(screen.statusText),
                            Box({
                                    ScrollList(Column().Gap(14).Pad({0, 8, 0, 8}).Into(screen.playersParent)),
                                    Spinner(160).At(anchor::kCentre).Into(screen.spinner),
                                    Problem(screen),
                                })
                                .Grow(),
                            Row({

                                    PrimaryButton("Publish", LocIDs::Pvp_Publish, Bind(screen, &UI_PvpMain::Publish))
                                        .Width(640),
                                    IconButton("Share", "icons/share", Bind(share, &ShareScreenButton::ShareScreenshot),
                                               theme::kSky, theme::kPrimaryButton.y),
                                })
                                .Height(theme::kPrimaryButton.y)
                                .Enter(Entrance::FromBottom),
                        })
                     .Gap(theme::kGap)
                     .Fill({theme::kMargin, kPagePadding.top, theme::kMargin, theme::kMargin})),
            BackButton(Bind(screen, &UI_PvpMain::Back)),
        });
}

}  // namespace game
