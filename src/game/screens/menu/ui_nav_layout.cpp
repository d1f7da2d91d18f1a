// The layout of the tab bar. The selected tab rises out of it.
#include "engine/canvas/rect_transform.h"
#include "game/screens/challenges/ui_challenge_screen.h"
#include "game/screens/menu/ui_nav.h"
#include "game/ui/kit/kit.h"

namespace game {
namespace {

using namespace kit;

// Builds the tab bar: a row of five tabs over one card, with a highlight, an icon, a label and
// buttons in each tab. A tab's button calls UI_Nav::OpenTab, which sets triggers on the animators
// kept in nav.buttonAnimators, and these move the tab through Raise. UI_Nav uses those animators
// without a check, so every NavIndexes value needs its tab here.
constexpr float kBarHeight = theme::kTabBar - 26;
// Keeps the lower edges of the bar and its highlight out of sight, also while they overshoot on opening.
constexpr float kBelowScreen = 90;

// Poses a tab between rest (0) and selected (1). At 0 the highlight is 40 lower and faded out; at
// 1 it is in place, and the icon is 24 higher and 1.32 times as large. OutBack passes 1 before it
// settles, which gives the bounce. The children are found by the names that Tab gives them.
void Raise(SceneObject& tab, float amount) {
  const float lift = ease::OutBack(amount);
  SceneObject& highlight = *tab.Find("Highlight");
  Fade(highlight, amount * 2);
  RectTransform::Of(highlight).offset.y = -40 * (1 - lift);
  SceneObject& icon = *tab.Find("Icon");
  icon.SetLocalScale(1 + 0.32f * lift);
  RectTransform::Of(icon).offset.y = 24 * lift;
}

Animator& AddTabAnimator(SceneObject& tab) {
  const Drive rest = [](SceneObject& object, float) { Raise(object, 0); };
  // Runs Raise backwards. It ends at Raise(0), the same pose as rest, so the change to Unselected
  // doesn't jump.
  const Drive sink = [](SceneObject& object, float progress) { Raise(object, 1 - ease::Out(progress)); };
  return AddAnimator(
      tab,
      {{"Unselected", {.drive = rest}},
       {"Selected", {.length = 0.25f, .drive = Raise}},
       {"Sinking", {.length = 0.15f, .drive = sink}, "Unselected"}},
      {{.to = "Selected", .trigger = "Pressed"}, {.from = "Selected", .to = "Sinking", .trigger = "UnSelected"}});
}

Widget TabButton(UI_Nav& nav, NavIndexes tab) {
  return Pressable(std::string(EnumName(tab)), Box(), Bind(nav, &UI_Nav::OpenTab, tab));
}

Widget Tab(UI_Nav& nav, NavIndexes tab, Widget icon, LocIDs label, Widgets buttons) {
  return Box({
                 Card(theme::kSky).Named("Highlight").Fill({0, -22, 0, -kBelowScreen}).Untouchable(),
                 icon.Named("Icon").At(anchor::kTop, {0, -16}),
                 Label(label, Type::Small).FontSize(32).Across(0, 48, 12, 10),
             })
      .With(std::move(buttons))
      .Grow()
      .Then([&nav, tab](SceneObject& object) { nav.buttonAnimators[tab] = AddTabAnimator(object); });
}

Widget TabBadge(std::vector<NotifierConditions> conditions) {
  return Badge(std::move(conditions), true).Fill({0, 20, 34, 0});
}

Widget Tab(UI_Nav& nav, NavIndexes tab, PictureName icon, LocIDs label,
           std::vector<NotifierConditions> conditions = {}) {
  // The button comes first and the badge after it, so that the badge lies in front.
  Widgets front{TabButton(nav, tab)};
  if (!conditions.empty()) front.push_back(TabBadge(std::move(conditions)));
  return Tab(nav, tab, Icon(icon, 104), label, std::move(front));
}

Widget ChallengesTab(UI_Nav& nav) {
  const Action explain = Bind(nav.Owner().Add<UI_ChallengesLocked>(), &UI_ChallengesLocked::OnClick);
  const Widget lock = Icon("icons/lock", 66).At(anchor::kCentre, {44, -4});
  // Both buttons take the same place, and UI_Nav::WhenEnabled shows one of them by the player's
  // level. The locked one calls OnClick instead of OpenTab, so it doesn't mark the tab.
  return Tab(nav, NavIndexes::Challenges, Icon("icons/challenges", 104), LocIDs::Challenges,
             {
                 TabButton(nav, NavIndexes::Challenges).Into(nav.challengesUnlocked),
                 Pressable("ChallengesLocked", Box({lock}), explain).Into(nav.challengesLocked),
                 TabBadge({NotifierConditions::ChallengeAvailable}),
             });
}

}  // namespace

void BuildNavPanel(SceneObject& parent) {
  Panel& panel = AddPanel(parent, PanelID::Nav);
  panel.addToNavigationHistory = false;
  auto& nav = panel.Owner().Add<UI_Nav>();

  const Widget tabs =
      Row({
              Tab(nav, NavIndexes::Store, "icons/store", LocIDs::Store, {NotifierConditions::FreeCoinsReady}),
              Tab(nav, NavIndexes::Collection, "icons/collection", LocIDs::Army),
              Tab(nav, NavIndexes::Home, "icons/home", LocIDs::Home),
              ChallengesTab(nav),
              Tab(nav, NavIndexes::Missions, "icons/missions", LocIDs::Missions,
                  {NotifierConditions::MissionComplete, NotifierConditions::NewMissions}),
          })
          .Gap(0);
  Mount(panel, {Box({Card(theme::kNavy).CoverScreen().Fill({-60, 0, -60, -kBelowScreen}), tabs})
                    .Across(0, kBarHeight)
                    .Enter(Entrance::FromBottom)});
}

}  // namespace game
