// The few components that must start, or read the back key, before the rest, and the one that saves after them.
#pragma once

namespace game::execution_order {

// An open alert takes the back key first, then an open sheet, from everything else.
inline constexpr int kAlerts = -60;
inline constexpr int kSheets = -50;
inline constexpr int kLocManager = -40;
inline constexpr int kPanelManager = -30;
inline constexpr int kPopupManager = -20;
inline constexpr int kMasterManager = -10;
// Screens that others lie over, and that ask whether such an overlay has just taken the back key.
inline constexpr int kBaseScreen = 10;
// Its quit waits for the save, once the others' quits have changed what they will.
inline constexpr int kSaveManager = 100;

}  // namespace game::execution_order
