// The popup that announces a sale.
#include "game/screens/store/ui_sale_popup.h"

#include "game/art/sound_names.h"
#include "game/core/global.h"
#include "game/online/remote/remote_settings_manager.h"
#include "game/ui/localisation/ui_loc_label_base.h"
#include "game/ui/popups/popup.h"

namespace game {

using Remote = RemoteSettingsManager;

// Shows one of several prepared looks, with texts and end time read from the remote settings.
// OnEnable picks the look and may start a sound, which OnDisable stops; Update rewrites the
// countdown, asking Chosen() again each time.
const UI_SalePopup::InfoContainer& UI_SalePopup::Chosen() const {
  // There must be at least one look. With three, a setting of 5 gives look 2 and -1 gives look 0.
  const int last = static_cast<int>(infoContainers.size()) - 1;
  return infoContainers.at(std::clamp(Remote::GetInt("SalePopupAssetSet"), 0, last));
}

void UI_SalePopup::OnEnable() {
  const InfoContainer& chosen = Chosen();
  // Comparing addresses works because Chosen() returns a reference into this same vector; a copy
  // would match nothing and hide every look.
  for (const auto& look : infoContainers) look.rootContainer->SetActive(&look == &chosen);
  chosen.titleText->SetCSVLineNo(Remote::GetInt("SalePopupTitleLocID"));
  chosen.bodyText1->SetCSVLineNo(Remote::GetInt("SalePopupBody1LocID"));
  chosen.bodyText2->SetCSVLineNo(Remote::GetInt("SalePopupBody2LocID"));
  // It is also enabled while the scene loads, before the popup is first hidden.
  if (Owner().GetInParents<Popup>()->IsActive()) Audio::Play("UI_CardSparkle");
}

void UI_SalePopup::Update() {
  const int seconds = ToInt(TotalSeconds(Remote::GetDateTime("SalePopupDateTimeEnd") - Clock::UtcNow()));
  Chosen().timerText->SetNewLocID(timerLocID, {Global::LargeTimeFormattedString(static_cast<float>(seconds))});
}

void UI_SalePopup::OnDisable() { Audio::Stop("UI_CardSparkle"); }

}  // namespace game
