// The fixture for tests of the whole game: it boots from a small profile and is played as a player would.
#pragma once

#include <map>
#include <optional>
#include <string>
#include <variant>

#include "engine/base/temp_folder.h"
#include "game/progression/levels/areas.h"
#include "playtest/player.h"
#include "playtest/view.h"
#include "support/logged_test.h"

namespace test {

// The members of the "SavedValues" object.
using SavedValues = std::map<std::string, std::variant<int, std::string>>;

// A player at that level index who has seen every tutorial and one-time prompt, with `more` laid over that.
SavedValues Veteran(int levelIndex, SavedValues more = {});
// The same, having also claimed the daily gift, so that the main menu opens with no popup.
SavedValues Undisturbed(int levelIndex, SavedValues more = {});

// The area in which environments/areas.json sets the campaign's level list at that position.
game::Areas AreaOfList(int list);

// A command that fails throws, which ends the test.
class GameTest : public LoggedTest {
 protected:
  GameTest();

  // Before Boot. WriteSave replaces preferences.json, having killed a game still running, so that no save it has yet to
  // write lands over the file; WriteFile puts any other file, such as remote.json, beside it.
  void WriteSave(const SavedValues& values);
  void WriteFile(const std::string& name, std::string_view contents) const;

  // Starts the game and leaves it on the loading scene. A game that is still running is killed first.
  void Launch();
  // Launches, accepts the consent sheet if it comes, and returns with the Splash panel shown.
  void Boot();
  void Boot(const SavedValues& values);
  // Boots and goes on to the main menu; the save must be past the tutorial.
  void BootToMenu(const SavedValues& values);
  // Each boots again from the same profile, at the same time of day. Restart quits first; the other saves nothing.
  void Restart();
  void KillAndRestart();
  // Ends a running game as a kill would: it saves nothing more, though a write it has begun still lands.
  void Kill();

  // Runs playtest commands, one a line.
  void Play(std::string_view script);
  playtest::Player& player() { return player_.value(); }
  static bool Shows(std::string_view text) { return playtest::Shows(text); }
  static bool Offers(std::string_view button) { return playtest::FindButton(button).has_value(); }
  static engine::Vec2 Where(std::string_view button) { return playtest::FindButton(button).value(); }

  engine::TempFolder profile;
  playtest::PlayerOptions options;

 private:
  std::optional<playtest::Player> player_;
};

}  // namespace test
