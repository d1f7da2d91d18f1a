// Runs asynchronous calls of the same name one after another.
#pragma once

#include <deque>
#include <map>
#include <string>

#include "game/prelude.h"

namespace game {

class FunctionExecutionScheduler : public Tracked {
 public:
  // Starts the work, and must call `done` exactly once when it is over.
  using Call = std::function<void(Action done)>;

  // Starts it inside the call when the name is idle.
  void QueueForFunction(const std::string& functionName, Call functionCall);
  // Running or waiting.
  bool IsExecuting(const std::string& functionName) const;

  // The same, keyed by a function or method itself.
  template <class Function>
  requires std::is_function_v<std::remove_pointer_t<Function>> || std::is_member_function_pointer_v<Function>
  void QueueForFunction(Function function, Call functionCall) {
    QueueForFunction(KeyOf(function), std::move(functionCall));
  }
  template <class Function>
  requires std::is_function_v<std::remove_pointer_t<Function>> || std::is_member_function_pointer_v<Function>
  bool IsExecuting(Function function) const { return IsExecuting(KeyOf(function)); }

 private:
  template <class Function>
  static std::string KeyOf(Function function) {
    return {reinterpret_cast<const char*>(&function), sizeof function};
  }
  void StartHead(const std::string& functionName);
  void ExecutionFinished(const std::string& functionName);

  // The head of each queue is the call that is running.
  std::map<std::string, std::deque<Call>> activeFunctionCalls_;
};

}  // namespace game
