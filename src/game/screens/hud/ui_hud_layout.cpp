// The layouts of the battle's display and of the pause panel.
#include "engine/animation/animator.h"
#include "engine/canvas/slider.h"
#include "game/screens/hud/level_header.h"
#include "game/screens/hud/ui_hud.h"
#include "game/screens/hud/ui_pause_menu.h"
#include "game/ui/kit/kit.h"

namespace game {
namespace {

using namespace kit;

// Lays out the battle display and the pause panel, and defines the animations that UI_HUD starts.
// Widgets bind their objects, texts and animators to the screen's fields while they are built.
// State and trigger names are the link between the two sides, so a name changed here must change
// in UI_HUD as well.
constexpr float kRowY = -20, kBossBarWidth = 860;
// A boss pays at each third of its health.
constexpr int kMilestones = 3;

// Swells when the state is played.
Widget Punchable(Widget widget, std::string state, Ref<Animator>& animator) {
  // The state name is copied into the lambda, but the animator is held by reference, so it must be
  // a field that outlives the widget.
  return widget.Setup([state, &animator](SceneObject& object) {
    animator = AddAnimator(object, {{"Idle"}, {state, {.length = 0.3f, .drive = Punch}, "Idle"}});
  });
}

// A coin on the boss's bar, which turns into a tick once it is paid.
Widget Milestone(UI_HUD& screen, int index) {
  const auto pay = [](SceneObject& object, float amount) {
    Punch(object, amount);
    // The tick shows only while the amount is above 0.3, so it goes away again when the switch is
    // turned off.
    object.Find("Paid")->SetActive(amount > 0.3f);
  };
  // Measured from the bar's middle: index 0 lies at about 143, index 1 at -143 and index 2 at
  // -430, the left end. These are the points where two thirds, one third and none of the health
  // remain. The cast prevents integer division.
  const float x = kBossBarWidth * (0.5f - static_cast<float>(index + 1) / kMilestones);
  return Icon("icons/coin", 68)
      .With({Icon("icons/check", 68).Named("Paid").Hidden()})
      .At(anchor::kCentre, {x, -42})
      .Then([=, &screen](SceneObject& object) {
        // PlayMilestoneAnimation picks animators by their place in this list, so the coins must be
        // built in index order.
        screen.milestoneAnimators.emplace_back(AddSwitchAnimator(object, "Active", pay));
      });
}

void AnimateBossBar(UI_HUD& screen, SceneObject& bar) {
  // Reaches full opacity after a quarter of the state, 0.15 of its 0.6 seconds.
  const auto arrive = [](SceneObject& object, float progress) { Fade(object, progress * 4); };
  const auto leave = [](SceneObject& object, float progress) { Fade(object, 1 - progress); };
  const auto shake = [](SceneObject& object, float progress) {
    // The swing shrinks with progress and ends at an offset of 0, so the bar comes to rest where
    // it began.
    RectTransform::Of(object).offset.x = 8 * std::sin(progress * 18) * (1 - progress);
  };
  // Damage can start only from Idle, so a hit does not cut the entrance short. Exit may start from
  // any state and leads nowhere, which leaves the bar faded out.
  screen.bossHealthAnimator =
      AddAnimator(bar,
                  {{std::string(UI_HUD::kBossIntroState), {.length = 0.6f, .drive = arrive}, "Idle"},
                   {"Idle"},
                   {"Damage", {.length = 0.2f, .drive = shake}, "Idle"},
                   {"Exit", {.length = 0.4f, .drive = leave}}},
                  {{.to = "Exit", .trigger = "Exit"}, {.from = "Idle", .to = "Damage", .trigger = "Damage"}});
}

Widget BossInfo(UI_HUD& screen) {
  Widgets marks{Value({}, Type::Small).Into(screen.bossHealth)};
  for (int i = 0; i < kMilestones; ++i) marks.push_back(Milestone(screen, i));
  // The extra 88 of width equals the side padding of 44 twice, leaving the bar the kBossBarWidth
  // that the coin positions assume.
  return Column({Amount("icons/boss", Label(Type::Heading).Into(screen.bossName), 84).Height(84),
                 Bar(theme::kDanger, 64, std::move(marks)).Into(screen.bossHealthSlider)})
      .On(Plate(theme::kShade, 44))
      .Pad({44, 8, 44, 52})
      .Gap(2)
      .Width(kBossBarWidth + 88)
      .At(anchor::kTop, {0, -122})
      .Into(screen.bossInfoGO)
      .Then([&screen](SceneObject& object) { AnimateBossBar(screen, object); });
}

}  // namespace

void BuildHUDPanel(SceneObject& parent) {
  Panel& panel = AddPanel(parent, PanelID::HUD);
  panel.allowAndroidBackButton = false;
  panel.panelsToShow = {PanelID::Flyouts};
  panel.panelsNotToShow = {PanelID::Currency};
  auto& screen = panel.Owner().Add<UI_HUD>();

  const Widget coins = Pill(80, {Amount("icons/coin", Value().Into(screen.coins))}).Width(240);
  // Coins and boss bar have the same place at the top, which works because UI_HUD shows only one
  // of them.
  Mount(panel, {Box({
                        LevelPlate().Into(screen.levelTitle),
                        Box({Punchable(ArmyCount(true).Into(screen.playerCount), "Death", screen.playerArmyCountAnim),
                             Punchable(ArmyCount(false).Into(screen.enemyCount), "Death", screen.enemyArmyCountAnim)})
                            .Into(screen.unitCountGO),
                        Punchable(coins, "Pulse", screen.coinsAnim).At(anchor::kTop, {0, -122}).Into(screen.coinsGO),
                        BossInfo(screen),
                    })
                    .Across(1, theme::kTouchSize, kRowY)
                    .Enter(Entrance::FromTop),
                TopRight(IconButton("Pause", "icons/pause", Bind(screen, &UI_HUD::Pause)))});
}

void BuildPausePanel(SceneObject& parent) {
  Panel& panel = AddPanel(parent, PanelID::Pause);
  panel.allowAndroidBackButton = false;
  auto& screen = panel.Owner().Add<UI_PauseMenu>();

  Mount(panel, {Dimmer(0.6f),
                Dialog(Label(LocIDs::Paused, Type::Heading),
                       {Icon("icons/windup_key", 200).Loop(Idle::Wiggle),
                        PrimaryButton("Resume", LocIDs::Resume, Bind(screen, &UI_PauseMenu::Resume)),
                        TextButton("GiveUp", LocIDs::Pause_GiveUp, Bind(screen, &UI_PauseMenu::GiveUp), theme::kDanger)
                            .Width(440)
                            .Into(screen.giveUpButton)})});
}

}  // namespace game
