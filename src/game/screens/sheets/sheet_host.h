// Draws the platform's sheets with the game's own widgets, in front of everything and across scene loads.
#pragma once

namespace game {

// Installs platform::Sheets for the run.
void ProvideSheets();

}  // namespace game
