// Widgets that are pressed. Each is a SuperButton that squashes, clicks and then runs its action.
#pragma once

#include "game/ui/kit/labels.h"
#include "game/ui/kit/picture_names.h"
#include "game/ui/kit/theme.h"
#include "game/ui/widgets/notifier.h"

namespace game::kit {

// Makes any widget a button. `name` says its job: "Start", "Close". Make the action with Bind(screen, &Screen::Start).
// It fades while it is not interactable.
Widget Pressable(std::string name, Widget look, Action action);
// The usual button. Its content, such as a Label, Amount or Column, lies clear of the outline and lip.
Widget PushButton(std::string name, Widget content, Action action, Colour colour = theme::kGo);
Widget TextButton(std::string name, LocIDs id, Action action, Colour colour = theme::kSky);
// A screen's one main button.
Widget PrimaryButton(std::string name, LocIDs id, Action action);
// Square.
Widget IconButton(std::string name, PictureName icon, Action action, Colour colour = theme::kSky,
                  float size = theme::kTouchSize);
// Round and red; named "Close".
Widget CloseButton(Action action);
// In the top left corner, beside the purses; named "Back".
Widget BackButton(Action action);
// Puts a button in the top right corner.
Widget TopRight(Widget button);
// Invisible and silent, and acts at once: for "tap anywhere".
Widget TapArea(std::string name, Action action);

// For what a rewarded ad pays for.
Widget AdButton(std::string name, Widget label, Action action);
// For a button's Then: it can be pressed only while a rewarded ad is ready.
void NeedsRewardedAd(SceneObject& button);

// A red dot on its parent's top right corner, for code to show and hide.
Widget Dot();
// The same, lit while any of the conditions holds.
Widget Badge(std::vector<NotifierConditions> conditions, bool updatesWhileActive = false);

}  // namespace game::kit
