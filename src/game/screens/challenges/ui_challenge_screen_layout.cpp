// The look of the challenges tab.
#include "game/screens/challenges/challenge_tile.h"
#include "game/screens/challenges/ui_challenge_screen.h"
#include "game/ui/kit/kit.h"
#include "game/ui/widgets/rewarded_ad_handler.h"

namespace game {
using namespace kit;

namespace {

// Composes the challenges tab and its cards from nested widgets, using Into to store the parts in
// the fields that ChallengeTile and UI_ChallengeScreen work with later. BuildChallengesPanel only
// registers BuildTile as a template; the cards are made when the screen's Setup instantiates it.
// No challenge data is read here, so texts and pictures stay unfilled until the tile's SetUp.
Widget PlayButton(ChallengeTile& tile) {
  // Each face receives its own counter by reference, which is why the tile has two. UpdateEnergy
  // shows one face and hides the other.
  const auto face = [](Colour colour, PictureName icon, Ref<Text>& counter) {
    return ButtonFace(colour, {Row({Icon(icon, 56), Label(LocIDs::Play), Value({}, Type::Small).Into(counter)})
                                   .Gap(12)
                                   .Fill({20, 10, 20, 26})});
  };
  return Pressable("Play",
                   Box({face(theme::kGo, "icons/swords", tile.levelCounter).Into(tile.buttonEnergy),
                        face(theme::kAd, "icons/ad", tile.levelCounterAd).Into(tile.buttonAd)}),
                   Bind(tile, &ChallengeTile::AttackButton))
      .Size(370, 124)
      .Into(tile.buttonComponent)
      .Then([&tile](SceneObject& button) {
        // The handler is given the button that Into stores, so that field must be set by the time
        // this runs.
        tile.adHandler = button.Add<RewardedAdHandler>();
        tile.adHandler->button = tile.buttonComponent;
      });
}

void BuildTile(SceneObject& object) {
  // Added before the widgets are described, because they store themselves in its fields.
  auto& tile = object.Add<ChallengeTile>();
  // Where a label sits on a plate, the plate is what goes into the container field, so hiding it
  // removes the backing together with the text.
  const Widget picture =
      Portrait()
          .Into(tile.backgroundImage)
          .With({
              Label(Type::Title).FontSize(64).Align(anchor::kLeft).Across(1, 90, -10, 30).Into(tile.title),
              Plate(theme::kShade, 32, {Label(LocIDs::Challenge_TimeUntilReset, Type::Small).Into(tile.refreshIn)})
                  .Size(380, 64)
                  .At(anchor::kBottomRight, {-18, 14})
                  .Into(tile.refreshContainer),
              Row({Icon("icons/energy", 50).Into(tile.energyIcon), Label(Type::Small).Into(tile.energyCounterLoc)})
                  .On(Plate())
                  .Gap(8)
                  .Size(330, 64)
                  .At(anchor::kBottomLeft, {18, 14})
                  .Into(tile.energyContainer),
          });
  const Widget footer =
      Row({Amount("icons/coin", Value({}, Type::Lead).Into(tile.coinReward), 68),
           Amount("icons/gem", Value({}, Type::Lead).Into(tile.gemReward), 68), Spacer(), PlayButton(tile)});
  const Widget lock =
      Plate(theme::kInk.WithAlpha(0.62f), 40,
            {Column({Icon("icons/lock", 120), Label(LocIDs::UnlocksAt, Type::Heading).Into(tile.unlocksAt)})
                 .Gap(0)
                 .Fill({0, 100, 0, 160})});
  // The lock is listed last so that it lies over the picture and the footer.
  Card(theme::kPaper, {Widget(picture).Across(1, 300, -14, 14), Widget(footer).Across(0, 124, 30, 30),
                       Widget(lock).Solid().Into(tile.lockedContainer)})
      .Height(480)
      .BuildOn(object);
}

}  // namespace

void BuildChallengesPanel(SceneObject& parent) {
  Panel& panel = AddPanel(parent, PanelID::Challenges);
  panel.panelsToShow = {PanelID::Nav, PanelID::Currency};
  panel.panelsNotToShow = {PanelID::Callouts};
  auto& screen = panel.Owner().Add<UI_ChallengeScreen>();
  screen.tileTemplate = {"Challenge", BuildTile};
  // This column is itself tilesParent, so the tiles join the list below the ribbon, its one child
  // at the start.
  const Widget list =
      Column({Ribbon(Label(LocIDs::Challenges, Type::Heading), theme::kDanger)}).Into(screen.tilesParent);
  Mount(panel, {Page(ScrollList(list).Pad(kPagePadding))});
}

void BuildLockedChallengePopup(SceneObject& parent) { AddLockedPopup(parent, PopupIDs::LockedChallenge); }

}  // namespace game
