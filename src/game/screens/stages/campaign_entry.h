// The ways between the menu side and the battlefield.
#pragma once

#include "game/ui/panels/panel_id.h"

namespace game {

// Closes the panel and sets up the current campaign level.
void EnterCampaignSetUp(PanelID from);
// Closes the panel and opens a screen of the menu, behind a blur if the campaign has reached another area.
void LeaveBattlefield(PanelID from, PanelID to);

}  // namespace game
