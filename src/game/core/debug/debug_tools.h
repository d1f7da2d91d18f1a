// The developer's logger, overlay and markers, as the finished game has them: switched off.
#pragma once

#include <string>
#include <string_view>

#include "game/prelude.h"

namespace game {

// Writes only errors.
class DebugLogging {
 public:
  enum class DebugTypes { None, Console, ConsoleWithOnScreenErrors, OnScreen };

  DebugLogging(DebugTypes type, std::string prefix)
      : debugType_(type == DebugTypes::None ? type : DebugTypes::Console), prefix_(std::move(prefix)) {
    if (!prefix_.empty() && !prefix_.ends_with(' ')) prefix_ += ' ';
  }

  void Log(std::string_view /*message*/) const {}
  void LogWarning(std::string_view /*message*/) const {}
  void LogError(std::string_view message) const {
    if (debugType_ != DebugTypes::None) engine::Log::Error("{}{}", prefix_, message);
  }

 private:
  DebugTypes debugType_;
  std::string prefix_;
};

// The on-screen log, which removes itself.
class DebugConsole : public Component {
 public:
  static void Log(std::string_view /*message*/) {}
  static void LogWarning(std::string_view /*message*/) {}
  static void LogError(std::string_view /*message*/) {}
  static void Clear() {}

  void OnCreate() override { Destroy(); }
};

// An object that carries it never shows.
class DisableInFinal : public Component {
 public:
  void OnEnable() override { Owner().SetActive(false); }
};

class DebugFastForward : public Component {};
class DrawHelper : public Component {};
class Framerate : public Component {};

}  // namespace game
