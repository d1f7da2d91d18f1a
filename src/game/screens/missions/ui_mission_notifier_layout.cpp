// The look and motion of the mission toasts.
#include "engine/animation/animator.h"
#include "game/screens/missions/ui_mission_notifier.h"
#include "game/ui/kit/kit.h"

namespace game {
using namespace kit;

namespace {

// It drops in from the top, stays a moment, leaves and switches itself off.
Widget Toast(Colour colour, PictureName icon, Widgets lines, float seconds) {
  // The height follows from `shown`, which is 0 off screen and 1 at rest. At t = 0 the toast sits
  // 220 up, by t = 0.12 it has come down to 0, and from 0.9 to 1 it climbs back to 220.
  const auto slide = [](SceneObject& toast, float t) {
    const float shown = ease::OutBack(InverseLerp(0, 0.12f, t)) - ease::In(InverseLerp(0.9f, 1, t));
    RectTransform::Of(toast).offset.y = 220 * (1 - shown);
  };
  return Row({Icon(icon, 96), Column(std::move(lines)).Gap(4).Grow()})
      .On(Card(colour))
      .Pad({26, 12, 36, 26})
      .Size(760, 156)
      .At(anchor::kTop, {0, -12})
      .Untouchable()
      .Then([=](SceneObject& toast) {
        // The event at the clip's end switches the toast off, which is what
        // UI_MissionNotifier::Display waits for before it shows the next.
        AddAnimator(toast, {{"Show", {.length = seconds, .events = {{1, "Done"}}, .drive = slide}}})
            .On("Done", Bind(toast, &SceneObject::SetActive, false));
        // Puts the toast at its starting height at once, so it cannot appear at rest before the
        // animation first moves it.
        slide(toast, 0);
      })
      .Hidden();
}

}  // namespace

void BuildDailyQuestProgressPanel(SceneObject& parent) {
  Panel& panel = AddPanel(parent, PanelID::DailyQuestProgress);
  panel.addToNavigationHistory = false;
  auto& notifier = panel.Owner().Add<UI_MissionNotifier>();
  // A shared pattern: each toast below takes its own copy, bound to its own label.
  const Widget description = Label(Type::Lead).FontSize(38).Height(52);
  // The slide scales with the length given: at 1.8 seconds the drop takes about 0.22, at 2.4 about
  // 0.29.
  Mount(panel,
        {Toast(theme::kPaper, "icons/missions",
               {Widget(description).Into(notifier.progressDescription),
                Bar(theme::kGo, 46, {Value({}, Type::Small).FontSize(32).Into(notifier.progressAmount)})
                    .Into(notifier.progressFill)},
               1.8f)
             .Into(notifier.progressGO),
         Toast(Colour::Hex(0xFFE895), "icons/check",
               {Label(LocIDs::Popup_QuestComplete).Height(56), Widget(description).Into(notifier.completeDescription)},
               2.4f)
             .Into(notifier.completeGO)});
}

}  // namespace game
