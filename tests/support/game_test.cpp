// The fixture for tests of the whole game.
#include "support/game_test.h"

#include <fstream>
#include <nlohmann/json.hpp>

#include "engine/base/strings.h"
#include "game/core/master_manager.h"
#include "game/progression/areas/area_manager.h"
#include "playtest/commands.h"

namespace test {

using namespace engine;

// Turns a map of preference values into a save inside a temporary profile, then runs a player over
// that folder. The longer ways in all pass through Boot, which launches, finishes loading and
// waits for the splash. A new start replaces the player, so just the profile and the options carry
// over from one run to the next. The save helpers insert without overwriting, so a key that the
// test gives in `more` wins over the helper's value.
SavedValues Veteran(int levelIndex, SavedValues more) {
  // Level index 23 gives container 2, ten levels to each.
  more.insert({{"CurrentCampaignLevel", levelIndex}, {"CurrentCampaignLevelContainer", levelIndex / 10}});
  for (const char* flag : {"Has_Seen_Buying_FTUE", "Has_Seen_Merging_FTUE", "Has_Seen_Chest_FTUE", "Has_Seen_Rate_Me",
                           "Has_Seen_Spin_Wheel_FTUE", "Has_Seen_Ad_Warning", "Has_Been_Asked_For_Local_Notifs"}) {
    more.emplace(flag, 1);
  }
  return more;
}

SavedValues Undisturbed(int levelIndex, SavedValues more) {
  more.emplace("NextVIPRewardTime", "2099-01-01 00:00:00");
  return Veteran(levelIndex, std::move(more));
}

game::Areas AreaOfList(int list) {
  const game::AreaManager& areas = game::MasterManager::AreaManager();
  const auto& environment = areas.GetLevelEnvironment(list);
  const auto values = EnumValues<game::Areas>();
  // Matches by address, not by content, and the result is dereferenced unchecked, so the list must
  // belong to some area.
  return *std::ranges::find_if(
      values, [&](game::Areas area) { return &areas.environmentAreaContainers[area] == &environment; });
}

GameTest::GameTest() {
  options.launch.profile = profile.Path();
  options.log = LogSink();
}

void GameTest::WriteSave(const SavedValues& values) {
  Kill();
  auto saved = nlohmann::json::object();
  for (const auto& entry : values) std::visit([&](const auto& value) { saved[entry.first] = value; }, entry.second);
  // The values are dumped twice because the outer object holds them as a string of JSON text.
  WriteFile("preferences.json", nlohmann::json{{"SavedValues", saved.dump()}}.dump());
}

void GameTest::WriteFile(const std::string& name, std::string_view contents) const {
  std::ofstream(profile.Path() / name, std::ios::binary) << contents;
}

void GameTest::Launch() {
  // Read before emplace destroys the running game, so that the next one starts at the time this
  // one had reached.
  if (player_) options.now = Clock::Now();
  player_.emplace(options);
}

void GameTest::Boot() {
  Launch();
  player().FinishLoading();
  player().Until("Splash", 5);
}

void GameTest::Boot(const SavedValues& values) {
  WriteSave(values);
  Boot();
}

void GameTest::BootToMenu(const SavedValues& values) {
  Boot(values);
  Play("tap Splash/Start\nuntil MainMenu 5");
}

void GameTest::Restart() {
  player().Quit();
  Boot();
}

void GameTest::KillAndRestart() { Boot(); }

void GameTest::Kill() {
  // Launch finds no player after this, so the time has to be kept here.
  if (player_) options.now = Clock::Now();
  player_.reset();
}

void GameTest::Play(std::string_view script) {
  for (const std::string& line : Split(script, '\n')) {
    const auto answer = playtest::RunCommand(player(), line);
    if (answer && !answer->ok) throw playtest::Failure(answer->json);
  }
}

}  // namespace test
