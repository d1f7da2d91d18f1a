// Starts the game in a world: what the window, the scripted player and the tests all have in common.
#pragma once

#include <filesystem>
#include <optional>
#include <span>
#include <string_view>

#include "engine/base/assets.h"
#include "game/prelude.h"

namespace game {

struct LaunchOptions {
  std::filesystem::path profile;
  // Empty means the profile's own.
  std::filesystem::path backend;
  Vec2i size{540, 960};
};

// "540x960"; none unless both numbers are sensible for a window.
std::optional<Vec2i> ParseScreenSize(std::string_view text);

// The files under assets/ that the platform reads as the game launches, each with the platform's own reader, which
// keeps its reading for the run: the start's check takes the launch's rather than reading the file again.
std::span<const RecordKind> PlatformFiles();

// Opens the profile and asks for the loading scene. Throws a FatalError when the profile cannot be used.
void Launch(const LaunchOptions& options);
// Once the world has quit: writes what the last save lacks, such as what the unload changed, waits for it, and tells
// whether it reached the disk.
bool FinishSaving();

}  // namespace game
