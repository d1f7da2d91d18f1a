// A frame's share of slow one-off work.
#include "engine/render/preparation.h"

#include <chrono>
#include <optional>
#include <utility>

#include "engine/base/run_state.h"

namespace engine {
namespace {

using SteadyClock = std::chrono::steady_clock;

// More completes a new screen in fewer frames, but makes each of them longer.
constexpr std::chrono::milliseconds kSharePerFrame{15};

struct Share {
  std::optional<SteadyClock::duration> left;
};

}  // namespace

PreparationLimit::PreparationLimit() { RunState<Share>().left = kSharePerFrame; }

PreparationLimit::~PreparationLimit() { RunState<Share>().left.reset(); }

bool PreparationLimit::InForce() { return RunState<Share>().left.has_value(); }

bool PrepareIfTimeAllows(const std::function<void()>& work) {
  Share& share = RunState<Share>();
  if (share.left && share.left->count() <= 0) return false;
  const auto left = std::exchange(share.left, std::nullopt);
  const auto start = SteadyClock::now();
  work();
  if (left) share.left = *left - (SteadyClock::now() - start);
  return true;
}

}  // namespace engine
