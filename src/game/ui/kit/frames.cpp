// The frames that layouts are mounted in.
#include "game/ui/kit/frames.h"

#include "engine/canvas/canvas.h"
#include "engine/canvas/image.h"
#include "game/ui/kit/kit.h"
#include "game/ui/widgets/button_behaviours.h"

namespace game::kit {
namespace {

// Creates the roots of panels and popups and the layouts that go inside them. AddPanel and
// AddPopup share AddEntity, which names a child after its id, gives it a canvas and an opening
// animation through AddFrame, and then adds the Panel or Popup. The Popup helpers bind widgets to
// the popup's fields as they are built, and its buttons are appended to popupButtonInfo in the
// order of building.
template <class Entity, class Id>
Entity& AddEntity(SceneObject& parent, Id id) {
  SceneObject& object = parent.AddChild(std::string(EnumName(id)));
  AddFrame(object);
  return object.Add<Entity>(id);
}

}  // namespace

Animator& AddFrame(SceneObject& object) {
  object.Add<Canvas>();
  object.Add<GraphicRaycaster>();
  const Ref entrances = object.Add<Entrances>();
  return AddOnOffAnimator(object, [entrances](SceneObject& frame, float shown) {
    // The fade gets twice the progress, so it is complete when the frame is half shown, while the
    // entrances use the full range.
    Fade(frame, shown * 2);
    entrances->Pose(shown);
  });
}

Panel& AddPanel(SceneObject& parent, PanelID id) { return AddEntity<Panel>(parent, id); }
Popup& AddPopup(SceneObject& parent, PopupIDs id) { return AddEntity<Popup>(parent, id); }

Widget Page(Widget content) {
  // Its upper corners and sides lie beyond the window.
  const Widget bar = Card(theme::kSky).CoverScreen().Across(1, theme::kTopBar + 76, 60, -60);
  // The bar comes last, so it is drawn over the content.
  return Box({Backdrop(), std::move(content), bar});
}

Widget Dialog(Widgets content) {
  return Column(std::move(content))
      .Named("Dialog")
      .On(Card(theme::kPaper, {}, 1.3f))
      .Width(theme::kDialogWidth)
      .Pad({52, 60, 52, 68})
      .Gap(32)
      .At(anchor::kCentre)
      .Enter(Entrance::Pop);
}

Widget Dialog(Widget title, Widgets content, Colour colour) {
  // The ribbon is raised above the top edge, and the larger top padding, 108 in place of 60, keeps
  // the content clear of it.
  return Dialog(std::move(content))
      .Pad({52, 108, 52, 68})
      .With({Ribbon(std::move(title), colour).At(anchor::kTop, {0, 66})});
}

Widget Corner(Widget button) { return button.At(anchor::kTopRight, {38, 44}); }

Widget Answers(Widget agree, Widget decline) {
  // Agree is built first, so its entry in popupButtonInfo precedes decline's. Moving it to index 1
  // afterwards puts it on the right without changing that order.
  return Row({agree.Grow(), decline.Grow()}).Then([](SceneObject& row) { row.Children().front()->SetSiblingIndex(1); });
}

Widget PopupTitle(Popup& popup) { return Label(Type::Heading).Into(popup.titleText); }
Widget PopupBody(Popup& popup) { return Label(Type::Body).Into(popup.bodyText); }
Widget PopupImage(Popup& popup, float size) { return Portrait().Size(size, size).Into(popup.popupImage); }

Widget AsPopupButton(Popup& popup, Widget button, Ref<UILocLabelBase>* label) {
  // The label is passed by pointer and read when the button is built, so both it and the popup
  // must live until then.
  return button.Then([&popup, label](SceneObject& object) {
    popup.popupButtonInfo.push_back({object.Get<Button>(), label ? *label : nullptr});
  });
}

Widget PopupButton(Popup& popup, std::string name, Colour colour) {
  return AsPopupButton(popup, TextButton(std::move(name), LocIDs::Confirm_Ok, {}, colour))
      .Then([&popup](SceneObject& object) {
        // back() is this button's own entry, as long as this step directly follows the one in
        // AsPopupButton that appended it.
        popup.popupButtonInfo.back().buttonText = object.GetInChildren<UILocLabelBase>();
      });
}

Widget PopupClose(Popup& popup) {
  return Corner(AsPopupButton(popup, CloseButton({}))).Then([](SceneObject& object) {
    // Ties the Android back button to the same SuperButton as the cross.
    object.Add<AndroidBackButton>().superButton = object.Get<SuperButton>();
  });
}

Popup& AddMessagePopup(SceneObject& parent, PopupIDs id, PictureName icon, const std::vector<std::string>& buttons,
                       Colour colour) {
  Popup& popup = AddPopup(parent, id);
  // At least one name is needed, or at() throws. One name gives a single button; with two, the
  // first agrees and the second declines; further names are not used.
  Widget first = PopupButton(popup, buttons.at(0));
  Widgets content{PopupBody(popup),
                  buttons.size() == 1 ? first.Width(440) : Answers(first, PopupButton(popup, buttons[1], theme::kSky))};
  if (!icon.Empty()) content.insert(content.begin(), Icon(icon, 220).Loop(Idle::Bob));
  Mount(popup, {Dialog(PopupTitle(popup), std::move(content), colour)});
  return popup;
}

Popup& AddLockedPopup(SceneObject& parent, PopupIDs id) {
  Popup& popup = AddPopup(parent, id);
  // This Dialog has no ribbon, so titleText is left unbound here.
  Mount(popup,
        {Dialog({Icon("icons/lock", 200).Loop(Idle::Wiggle), PopupBody(popup), PopupButton(popup, "Ok").Width(440)})});
  return popup;
}

}  // namespace game::kit
