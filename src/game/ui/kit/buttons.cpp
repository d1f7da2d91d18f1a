// Widgets that are pressed.
#include "game/ui/kit/buttons.h"

#include "game/ui/kit/kit.h"
#include "game/ui/widgets/button_behaviours.h"
#include "game/ui/widgets/rewarded_ad_handler.h"

namespace game::kit {
namespace {

// Builds the kit's buttons as widgets. Pressable is the base that turns a look into a SuperButton
// with a touch margin, a sound and an action, and the push, text, icon, close and ad buttons are
// all made through it. TapArea goes around it with a plain Button. Dot and Badge are markers to
// lay over other widgets and take no action themselves.
constexpr Vec2 kCornerInset{24, 20};

// Small buttons catch taps from a little way off, so that every target is at least a fingertip wide.
void WidenToTouchSize(SceneObject& object) {
  const RectTransform& rect = RectTransform::Of(object);
  // Half of what is missing goes on each side: if the touch size were 140, a button 100 wide would
  // gain 20 on the left and 20 on the right. A size of zero or less, as on an axis stretched by
  // its anchors, gets no margin.
  const auto shortfall = [&](int axis) {
    return rect.sizeDelta[axis] > 0 ? std::max(0.f, theme::kTouchSize - rect.sizeDelta[axis]) / 2 : 0;
  };
  object.Get<Graphic>()->hitMargin = Edges::Sides(shortfall(0), shortfall(1));
}

}  // namespace

// The sound starts with the squash, but the action waits for the animation to finish. The action
// is captured by copy because the setup runs on the object later, after this call has returned.
Widget Pressable(std::string name, Widget look, Action action) {
  return look.Named(std::move(name)).Solid().Then(WidenToTouchSize).Setup([action](SceneObject& object) {
    auto& button = object.Add<SuperButton>();
    button.animCurveScale = {{0, 1}, {0.3f, 0.9f}, {0.75f, 1.04f}, {1, 1}};
    button.animDuration = 0.16f;
    button.lockCooldownAfterAnim = 0.08f;
    button.disableCanvasGroup = Ensure<CanvasGroup>(object);
    button.onAnimStart.Subscribe(Bind(object.Add<VantrellAudioUITrigger>(), &VantrellAudioUITrigger::PlayAudio));
    button.onAnimFinish.Subscribe(action);
  });
}

Widget PushButton(std::string name, Widget content, Action action, Colour colour) {
  return Pressable(std::move(name), ButtonFace(colour, {content.Fill({24, 10, 24, 26})}).Height(theme::kButtonHeight),
                   std::move(action));
}

Widget TextButton(std::string name, LocIDs id, Action action, Colour colour) {
  return PushButton(std::move(name), Label(id).FontSize(50), std::move(action), colour);
}

Widget PrimaryButton(std::string name, LocIDs id, Action action) {
  return PushButton(std::move(name), Label(id, Type::Title), std::move(action)).Size(theme::kPrimaryButton);
}

Widget IconButton(std::string name, PictureName icon, Action action, Colour colour, float size) {
  // The icon and its upward shift scale with the button: at size 100 the icon is 68 wide and
  // raised by 5. The face's own scale stops at 1, so a button over 140 keeps the normal outline.
  const Widget picture = Icon(icon, size * 0.68f).At(anchor::kCentre, {0, size * 0.05f});
  return Pressable(std::move(name), ButtonFace(colour, {picture}, std::min(1.f, size / 140)).Size(size, size),
                   std::move(action));
}

Widget CloseButton(Action action) {
  return Pressable("Close",
                   Disc(theme::kDanger, theme::kTouchSize, {Icon("icons/cross", 62).At(anchor::kCentre, {0, 4})}),
                   std::move(action));
}

Widget BackButton(Action action) {
  return IconButton("Back", "icons/back", std::move(action))
      .At(anchor::kTopLeft, {kCornerInset.x, -kCornerInset.y})
      .Enter(Entrance::FromTop);
}

// Negating both parts of the inset moves the button left and down from the corner.
Widget TopRight(Widget button) { return button.At(anchor::kTopRight, -kCornerInset).Enter(Entrance::FromTop); }

Widget TapArea(std::string name, Action action) {
  return Widget(std::move(name)).Solid().Setup([action](SceneObject& object) {
    object.Add<Button>().onClick.Subscribe(action);
  });
}

// Adds the ad picture and colour but not the check that an ad is ready, which NeedsRewardedAd
// attaches.
Widget AdButton(std::string name, Widget label, Action action) {
  return PushButton(std::move(name), Amount("icons/ad", std::move(label), 72), std::move(action), theme::kAd);
}

// The button must already be on the object when this runs.
void NeedsRewardedAd(SceneObject& button) { button.Add<RewardedAdHandler>().button = button.Get<Button>(); }

Widget Dot() {
  return Disc(theme::kDanger, 54, {Icon("icons/exclamation", 34).At(anchor::kCentre, {0, 2})})
      .Named("Dot")
      .At(anchor::kTopRight, {12, 14})
      .Loop(Idle::Wiggle);
}

Widget Badge(std::vector<NotifierConditions> conditions, bool updatesWhileActive) {
  // The notifier sits on the parent and finds its dot by name, so the name given in Dot must stay
  // the same.
  return Widget("Badge", {Dot().Hidden()}).Fill().Then([=](SceneObject& object) {
    auto& notifier = object.Add<Notifier>();
    notifier.notifierObj = object.Find("Dot");
    notifier.conditions = conditions;
    notifier.updatesWhileActive = updatesWhileActive;
  });
}

}  // namespace game::kit
