// The layouts of the two panels that a new player meets over the set-up: what lies ahead, and how to merge.
#include "engine/canvas/image.h"
#include "game/battle/catalogue/animal_enums.h"
#include "game/screens/set_up/ui_animal_tile.h"
#include "game/screens/set_up/ui_battlefield_set_up.h"
#include "game/ui/kit/kit.h"
#include "game/ui/panels/panel_manager.h"

namespace game {
namespace {

using namespace kit;

// Builds two panels shown over the set-up: one that teaches merging and one that promises what is
// to come. The merge panel loops a demonstration in which a rank 1 tile is carried onto its twin,
// beside the rank 2 tile that results. Its tiles are plain pictures, which ExampleTile fills in on
// Start. Each panel closes through an action that disables it by id, and the merge panel's action
// first records the lesson.
constexpr float kTwinX = -310, kBaseX = -20, kResultX = 290;

// Fills itself when first shown, by which time the catalogue is ready.
class ExampleTile : public Component {
 public:
  explicit ExampleTile(int rank) : rank_(rank) {}
  // Needs a UI_AnimalTile on the same object. The tile gets -1 as its army id and no manager, as
  // it stands for no unit in the army.
  void Start() override { Owner().Get<UI_AnimalTile>()->Initialise(static_cast<int>(Animals::Boar), rank_, -1); }

 private:
  int rank_;
};

Widget Example(int rank, float x) {
  return Widget("Example")
      .Setup(PictureTileTemplate().build)
      .Setup([rank](SceneObject& object) { object.Add<ExampleTile>(rank); })
      .At(anchor::kCentre, {x, 0});
}

// A hand carries a toy onto its twin, again and again.
Widget MergeDemonstration() {
  const auto carry = [](SceneObject& object, float progress) {
    // The distance is -20 - -310 = 290, which takes the toy from kTwinX to kBaseX between 25% and
    // 70% of the loop.
    RectTransform::Of(object).offset.x = (kBaseX - kTwinX) * ease::InOut(InverseLerp(0.25f, 0.7f, progress));
    // The toy fades in over the first tenth of the loop, is at full strength until 0.8 and is gone
    // by 0.9. At 0.85, for example, the smaller value is 0.5. This hides the jump back to the
    // start.
    Fade(object, std::min(progress * 10, (0.9f - progress) * 10));
  };
  const Widget carried =
      Example(1, kTwinX).With({Icon("icons/hand", 150).At(anchor::kBottom, {50, -70})}).Setup([=](SceneObject& object) {
        AddAnimator(object, {{"Loop", {.length = 2.2f, .loop = true, .drive = carry}}});
      });
  return Well(theme::kSand,
              {Example(1, kBaseX), carried, Icon("icons/arrow_right", 90).At(anchor::kCentre, {135, 0}),
               Rays(theme::kCoin, 340).At(anchor::kCentre, {kResultX, 0}), Example(2, kResultX).Loop(Idle::Pulse)})
      .Height(380);
}

Widget Promise(PictureName icon, LocIDs text) {
  return Row({Icon(icon, 150), Label(text, Type::Lead).Wrap().Align(anchor::kLeft).Grow()}).Gap(32).On(Well()).Pad(24);
}

}  // namespace

void BuildMergeFtuePanel(SceneObject& parent) {
  Panel& panel = AddPanel(parent, PanelID::MergeFtue);
  // With the back button off, the player leaves through the Ok button, whose action marks the
  // lesson as seen.
  panel.allowAndroidBackButton = false;
  const Action close = [dismiss = Bind(panel.Owner().Add<UI_FTUEMerge>(), &UI_FTUEMerge::DismissFTUE)] {
    dismiss();
    PanelManager::DisablePanel(PanelID::MergeFtue);
  };

  Mount(panel, {Dimmer(), Dialog(Label(LocIDs::FTUE_MergeTips, Type::Heading),
                                 {MergeDemonstration(), Label(LocIDs::FTUE_MergeThem, Type::Body),
                                  TextButton("Close", LocIDs::Confirm_Ok, close, theme::kGo).Width(440)})});
}

void BuildFutureChallengesPanel(SceneObject& parent) {
  Panel& panel = AddPanel(parent, PanelID::FutureChallenges);
  const Action close = [] { PanelManager::DisablePanel(PanelID::FutureChallenges); };
  // Nothing has to be recorded here, so the back button and the button on the panel share one
  // action.
  panel.OnAndroidBackButton.Subscribe(close);

  Mount(panel,
        {Dimmer(), Dialog(Label(LocIDs::Future_Title, Type::Heading),
                          {Promise("icons/cards", LocIDs::Future_Toys), Promise("icons/boss", LocIDs::Future_Bosses),
                           Promise("icons/challenge_mountain", LocIDs::Future_Challenges),
                           TextButton("Close", LocIDs::Awesome, close, theme::kGo).Width(440)},
                          theme::kEpic)
                       .Gap(theme::kGap)});
}

}  // namespace game
