// The command-line options that every program which runs the game takes.
#pragma once

#include <CLI/CLI.hpp>
#include <cstdio>
#include <filesystem>
#include <functional>
#include <string>

#include "engine/base/log.h"
#include "engine/base/strings.h"
#include "engine/base/version.h"
#include "engine/host/log_file.h"
#include "game/scenes/launch.h"

// An empty path would quietly mean the default, which the player did not ask for.
inline auto SetPath(std::filesystem::path& path, std::string option, std::string kind) {
  return [&path, option = std::move(option), kind = std::move(kind)](const std::string& text) {
    if (text.empty()) throw CLI::ValidationError(option, "expected a " + kind + ", not an empty name");
    path = text;
  };
}

inline void AddLaunchArguments(CLI::App& app, game::LaunchOptions& options) {
  app.set_version_flag("--version", app.get_name() + ' ' + std::string(engine::ApplicationVersion()));
  app.add_option_function<std::string>("--profile", SetPath(options.profile, "--profile", "folder"),
                                       "The folder that holds the save")
      ->option_text("DIR");
  app.add_option_function<std::string>("--backend", SetPath(options.backend, "--backend", "file"),
                                       "A back-end file to share with other players")
      ->option_text("FILE");
  const auto setSize = [&options](const std::string& text) {
    const auto size = game::ParseScreenSize(text);
    if (!size) throw CLI::ValidationError("--size", "expected a size such as 540x960, each side from 200 to 8192");
    options.size = *size;
  };
  app.add_option_function<std::string>("--size", setSize, "The window's size (540x960)")->option_text("WxH");
}

// One line on standard error, and in the profile's log for a player who started from the desktop and sees none. A
// control byte, such as one in a file's name, would drive the terminal.
inline void ReportStop(const CLI::App& app, std::string_view why) {
  const std::string line = engine::Log::Escaped(why);
  std::fprintf(stderr, "%s: %s\n", app.get_name().c_str(), line.c_str());
  engine::WriteToLastLogFile(engine::Log::Level::Error, "Stopped: " + line);
}

// Parses the arguments and runs the program. Any failure becomes one line and a non-zero exit status.
inline int RunProgram(CLI::App& app, int argc, char** argv, const std::function<int()>& run) {
  try {
    app.parse(argc, argv);
    return run();
  } catch (const CLI::Success& request) {
    return app.exit(request);
  } catch (const std::exception& error) {
    // Some messages quote the line at fault on a line of its own.
    ReportStop(app, engine::ReplaceAll(error.what(), "\n", "; "));
    return dynamic_cast<const CLI::Error*>(&error) ? 2 : 1;
  }
}
