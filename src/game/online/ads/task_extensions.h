// Running a routine whose failure must not take its caller with it.
#pragma once

#include <exception>
#include <functional>

#include "game/prelude.h"

namespace game {

struct TaskExtensions {
  using ErrorHandler = std::function<void(const std::exception&)>;

  // Ends normally even when the task throws; the exception is logged and given to the handler, if there is one.
  static Routine Guarded(Routine task, ErrorHandler errorHandler = {}) {
    try {
      co_await task;
    } catch (const FatalError&) {
      throw;
    } catch (const std::exception& error) {
      Log::Fault(error);
      if (errorHandler) errorHandler(error);
    }
  }

  static void FireAndForget(Component& host, Routine task, ErrorHandler errorHandler = {}) {
    host.StartRoutine(Guarded(std::move(task), std::move(errorHandler)));
  }
};

}  // namespace game
