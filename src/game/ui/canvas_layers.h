// The root canvases laid over the interface, in the order in which they are drawn and hit.
#pragma once

namespace game::canvas_layer {

// The platform's sheets, over every screen and popup.
inline constexpr int kSheets = 10'000;
// Alerts, which must be seen whatever is open, a sheet included.
inline constexpr int kAlerts = 20'000;

}  // namespace game::canvas_layer
