// The way from the menu side onto the battlefield.
#pragma once

#include "game/ui/panels/panel_id.h"

namespace game {

// Closes the panel and sets up the current campaign level.
void EnterCampaignSetUp(PanelID from);

}  // namespace game
