// The log, and the guard that keeps one callback's exception from ending the game.
#pragma once

#include <fmt/format.h>

#include <exception>
#include <functional>
#include <stdexcept>
#include <string>
#include <string_view>

namespace engine {

// An error that the game cannot go on after, such as a bad asset. No guard catches it.
struct FatalError : std::runtime_error {
  using std::runtime_error::runtime_error;
};

// Main thread only. Where the rules are checked, a call from another thread is kept and raised as a fault on the main
// thread's next call; elsewhere it is dropped.
class Log {
 public:
  enum class Level { Info, Warning, Error, Fault };
  using Sink = std::function<void(Level, std::string_view)>;

  template <class... Args>
  static void Info(fmt::format_string<Args...> format, Args&&... args) {
    Format(Level::Info, format, fmt::make_format_args(args...));
  }
  template <class... Args>
  static void Warning(fmt::format_string<Args...> format, Args&&... args) {
    Format(Level::Warning, format, fmt::make_format_args(args...));
  }
  template <class... Args>
  static void Error(fmt::format_string<Args...> format, Args&&... args) {
    Format(Level::Error, format, fmt::make_format_args(args...));
  }
  // Every message reaches the sinks as one line of printable text: see Escaped.
  static void Write(Level level, std::string_view message);

  // Reports an exception that was caught and survived.
  static void Fault(const std::exception& error, std::string_view where = {});
  static int FaultCount();
  // The message of the run's last fault, as it was logged; empty before the first.
  static const std::string& LastFault();
  // Raises what other threads logged as faults: each call on the main thread does it first.
  static void RaiseStrayCalls();

  // The sink hears every message until the run ends.
  static void AddSink(Sink sink);
  static std::string_view LevelName(Level level);
  // The text with its control characters written out, as \n or \x1b, since a saved or fetched value may hold any: raw,
  // they would end a line early or drive the terminal that shows the log. Escaping twice changes nothing more.
  static std::string Escaped(std::string_view text);

 private:
  static void Format(Level level, fmt::string_view format, fmt::format_args args);
};

// Runs the work; an exception ends only the work, and is logged as a fault. Tells whether it ran to its end.
template <class Work>
bool Guard(Work&& work) {
  try {
    work();
    return true;
  } catch (const FatalError&) {
    throw;
  } catch (const std::exception& error) {
    Log::Fault(error);
    return false;
  }
}

}  // namespace engine
