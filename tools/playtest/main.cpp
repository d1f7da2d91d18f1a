// Plays the game from a script, with no display and as fast as it can go.
#include <fstream>
#include <iostream>

#include "engine/base/rule_checks.h"
#include "engine/base/temp_folder.h"
#include "engine/host/log_file.h"
#include "launch_arguments.h"
#include "playtest/commands.h"
#include "playtest/player.h"

namespace {

int Play(playtest::PlayerOptions options, std::istream& script) {
  std::optional<engine::TempFolder> scratch;
  // The folder is declared before the player, so it is destroyed after it and outlasts the game
  // that plays from that profile.
  if (options.launch.profile.empty()) options.launch.profile = scratch.emplace().Path();
  options.log = engine::StandardErrorLog();

  playtest::Player player(options);
  bool allOk = true;
  for (std::string line; std::getline(script, line);) {
    const auto answer = playtest::RunCommand(player, line);
    if (!answer) continue;
    // The flush lets a program that drives this through a pipe read each answer before it sends
    // the next line.
    std::cout << answer->json << std::endl;
    allOk = allOk && answer->ok;
    // A game that has quit by itself does not end the script: later lines are still answered, up
    // to one that contains "quit".
    if (player.HasQuit() && line.find("quit") != line.npos) break;
  }
  // Does nothing if the game has already quit. When the script simply runs out, this is what
  // saves, and it throws if the save fails.
  player.Quit();
  return allOk && engine::Log::FaultCount() == 0 ? 0 : 1;
}

}  // namespace

int main(int argc, char** argv) {
  engine::EnableRuleChecks();
  CLI::App app("Plays Windup Brigade from a script. Without --profile it starts from a fresh, temporary one.",
               "playtest");
  playtest::PlayerOptions options;
  std::string scriptFile;
  AddLaunchArguments(app, options.launch);
  app.add_option("--seed", options.seed, "Seeds the game's random numbers (1)")->option_text("N");
  const auto setNow = [&options](const std::string& text) {
    const auto now = engine::ParseDateTime(text);
    if (!now) throw CLI::ValidationError("--now", "expected a time such as \"2030-01-31 13:05:00\"");
    options.now = *now;
  };
  app.add_option_function<std::string>("--now", setNow, "Where the clock starts (2030-01-15 12:00:00)")
      ->option_text("\"DATE TIME\"");
  app.add_option("SCRIPT", scriptFile, "One command a line; without it, standard input")->check(CLI::ExistingFile);

  return RunProgram(app, argc, argv, [&] {
    // Without a script name this stream fails to open, which does not matter because Play then
    // reads standard input.
    std::ifstream file(scriptFile);
    return Play(options, scriptFile.empty() ? std::cin : file);
  });
}
