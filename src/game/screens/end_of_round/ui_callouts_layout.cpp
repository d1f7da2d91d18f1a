// The layout of the callouts: a row of small buttons under the end-of-round summary.
#include "game/screens/end_of_round/ui_callouts.h"
#include "game/ui/kit/kit.h"

namespace game {
namespace {

using namespace kit;

// Lays out the row of callouts, each an icon button that carries both a timer and a dot.
// CalloutItem shows one of the two at a time, and finds them by the names given here. The item
// reference is filled only when the button is built, so it has to outlive this call, as the
// screen's fields do.
Widget Callout(std::string name, PictureName icon, Action jump, Ref<CalloutItem>& item) {
  return IconButton(std::move(name), icon, std::move(jump), theme::kNavy, 160)
      .With({Icon("icons/timer", 58).At(anchor::kTopRight, {12, 14}).Named("Empty"), Dot().Named("Full")})
      .Then([&item](SceneObject& object) {
        item = object.Add<CalloutItem>();
        item->emptyContainer = object.Find("Empty");
        item->fullContainer = object.Find("Full");
      });
}

}  // namespace

void BuildCalloutsPanel(SceneObject& parent) {
  Panel& panel = AddPanel(parent, PanelID::Callouts);
  panel.addToNavigationHistory = false;
  auto& screen = panel.Owner().Add<UI_Callouts>();
  // The epic and basic chests share this jump, since both lead to the home screen.
  const Action toMenu = Bind(screen, &UI_Callouts::GoToMenu);

  // The row itself is bound as entries, so hiding that one object hides all five callouts.
  Mount(panel,
        {Row({
                 Callout("Idle", "icons/chest_idle", Bind(screen, &UI_Callouts::GoToIdle), screen.idleChestContainer),
                 Callout("EpicChest", "icons/chest_epic", toMenu, screen.epicChestContainer),
                 Callout("BasicChest", "icons/chest_basic", toMenu, screen.basicChestContainer),
                 Callout("Missions", "icons/missions", Bind(screen, &UI_Callouts::GoToMissions),
                         screen.missionsContainer),
                 Callout("Challenges", "icons/challenges", Bind(screen, &UI_Callouts::GoToChallenges),
                         screen.challengesContainer),
             })
             .Across(0, 160, 410)
             .Enter(Entrance::FromBottom)
             .Into(screen.entries)});
}

}  // namespace game
