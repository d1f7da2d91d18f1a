// Builds the main scene's interface.
#pragma once

namespace game {

// Makes the text, panel and popup managers, the interface camera, and every screen and popup.
void BuildInterface();

}  // namespace game
