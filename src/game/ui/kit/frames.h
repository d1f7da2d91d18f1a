// The frames that layouts are mounted in: panels, popups and dialogs.
#pragma once

#include "game/ui/kit/labels.h"
#include "game/ui/kit/picture_names.h"
#include "game/ui/kit/theme.h"
#include "game/ui/panels/panel.h"
#include "game/ui/popups/popup.h"

namespace game::kit {

// Makes the object a canvas that fades, and plays its widgets' entrances, through the states of an on/off animator.
Animator& AddFrame(SceneObject& object);
// Each is a new framed child named after its id. Add the screen's component to its object, then Mount the layout.
Panel& AddPanel(SceneObject& parent, PanelID id);
Popup& AddPopup(SceneObject& parent, PopupIDs id);

// A whole screen under the purses: wallpaper, then the content, which runs on under the top bar and the tab bar.
Widget Page(Widget content);
// What such content leaves free, so that its ends can be scrolled clear of both bars.
inline constexpr Edges kPagePadding{theme::kMargin, theme::kTopBar + 36, theme::kMargin, theme::kTabBar + 40};

// A paper card in the middle of the screen, as tall as the column of its content, under a ribbon with the title.
// Add a Corner for a close button.
Widget Dialog(Widget title, Widgets content, Colour colour = theme::kSky);
// The same without a title.
Widget Dialog(Widgets content);
// Puts a button on a dialog's top right corner.
Widget Corner(Widget button);
// A dialog's two answers. The one that agrees is built first, and always lies on the right.
Widget Answers(Widget agree, Widget decline);

// These make a widget a part of the popup, which fills it from each request.
Widget PopupTitle(Popup& popup);
Widget PopupBody(Popup& popup);
Widget PopupImage(Popup& popup, float size = 260);
// Buttons are numbered in the order in which they appear in the layout. Their actions come with the request.
Widget PopupButton(Popup& popup, std::string name, Colour colour = theme::kGo);
// For a button with a look of its own; `label`, bound within that look, takes the request's button text.
Widget AsPopupButton(Popup& popup, Widget button, Ref<UILocLabelBase>* label = nullptr);
// The back key presses it too.
Widget PopupClose(Popup& popup);

// A whole popup of a title, an icon (or none), a body and one or two buttons with those names, the first one green.
Popup& AddMessagePopup(SceneObject& parent, PopupIDs id, PictureName icon, const std::vector<std::string>& buttons,
                       Colour colour = theme::kSky);

// Says why something is locked. It has no title label, so a request's title is ignored.
Popup& AddLockedPopup(SceneObject& parent, PopupIDs id);

}  // namespace game::kit
