// What a player could see at this moment. Positions are pixels from the top left.
#pragma once

#include <optional>
#include <string>
#include <vector>

#include "engine/base/math.h"

namespace playtest {

struct View {
  struct Button {
    // "<panel, popup or sheet>/<job>". Buttons that share a name are told apart by "#2", "#3" and so on.
    std::string name;
    engine::Vec2i at;
  };
  struct Label {
    std::string text;
    bool overflows = false;
    bool lacksGlyphs = false;
  };
  struct Unit {
    bool player = false;
    int id = 0, rank = 0;
    engine::Vec2i at;
  };

  std::string scene;
  // Those that are fully shown, those still sliding on or off, and what the back key walks, oldest first.
  std::vector<std::string> panels, sliding, history;
  std::optional<std::string> popup, sheet;
  // Popups waiting for the open one to close.
  int queued = 0;
  // Those that a tap would reach.
  std::vector<Button> buttons;
  std::vector<Label> labels;
  std::vector<Unit> units;
  int level = 0, coins = 0, gems = 0;
  bool fighting = false;
};

View Look();
// Parts of the view, for callers that ask often.
View ShownFrames();
bool IsFullyShown(std::string_view panelPopupOrSheet);
std::vector<View::Button> ReachableButtons();
std::vector<View::Unit> UnitsOnField();
// Whether a visible label reads exactly so.
bool Shows(std::string_view text);
// Where a tap would reach the button of that name, if anywhere.
std::optional<engine::Vec2> FindButton(std::string_view name);

// Turns a position from the top left into one from the bottom left, and back.
engine::Vec2 FlipY(engine::Vec2 point);

}  // namespace playtest
