// The look of the generic reward popup.
#include "game/screens/rewards/ui_popup_generic_reward.h"
#include "game/ui/kit/kit.h"

namespace game {
using namespace kit;

// Lays out the generic reward popup round one amount label, which is stored in the component for
// SetReward to fill. The title, picture and button are made from the popup itself, so the
// component holds no references to them.
void BuildGenericRewardPopup(SceneObject& parent) {
  Popup& popup = AddPopup(parent, PopupIDs::GenericReward);
  auto& content = popup.Owner().Add<UI_PopupGenericReward>();
  Mount(popup, {Confetti(360).Then(CelebratesOnOpening),
                Dialog(PopupTitle(popup),
                       {Box({Rays(theme::kCoin.WithAlpha(0.6f), 520), PopupImage(popup).Loop(Idle::Pulse)}).Height(340),
                        Label(Type::Title).Height(100).Into(content.amountLoc), PopupButton(popup, "Ok").Width(440)},
                       theme::kLegendary)});
}

}  // namespace game
