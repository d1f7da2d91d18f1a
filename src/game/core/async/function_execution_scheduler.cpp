// Runs asynchronous calls of the same name one after another.
#include "game/core/async/function_execution_scheduler.h"

namespace game {

void FunctionExecutionScheduler::QueueForFunction(const std::string& functionName, Call functionCall) {
  auto& queue = activeFunctionCalls_[functionName];
  queue.push_back(std::move(functionCall));
  if (queue.size() == 1) StartHead(functionName);
}

bool FunctionExecutionScheduler::IsExecuting(const std::string& functionName) const {
  const auto queue = activeFunctionCalls_.find(functionName);
  return queue != activeFunctionCalls_.end() && !queue->second.empty();
}

void FunctionExecutionScheduler::StartHead(const std::string& functionName) {
  // A copy, since a call that finishes at once removes itself from the queue.
  const Call call = activeFunctionCalls_.at(functionName).front();
  if (call) call(Bind(*this, &FunctionExecutionScheduler::ExecutionFinished, functionName));
}

void FunctionExecutionScheduler::ExecutionFinished(const std::string& functionName) {
  auto& queue = activeFunctionCalls_.at(functionName);
  if (!queue.empty()) queue.pop_front();
  if (!queue.empty()) StartHead(functionName);
}

}  // namespace game
