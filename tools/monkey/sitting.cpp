// One sitting of random play.
#include "monkey/sitting.h"

#include "engine/base/log.h"
#include "monkey/whims.h"
#include "playtest/commands.h"

namespace monkey {
namespace {

playtest::PlayerOptions CallingBack(playtest::PlayerOptions options, std::function<void()> afterFrame) {
  options.afterFrame = std::move(afterFrame);
  return options;
}

}  // namespace

Sitting::Sitting(playtest::PlayerOptions options, bool checkSave, Journal& journal)
    : journal_(journal),
      saved_(checkSave ? ProgressOnDisk(options.launch.profile) : std::nullopt),
      player_(CallingBack(std::move(options), [this] { AfterFrame(); })) {}

void Sitting::AfterFrame() {
  auto now = ProgressInGame();
  if (!now || now == last_) return;
  // The first frame after loading, before any tap can have spent something.
  if (!last_ && saved_ && !problem_) {
    if (const std::string lost = Progress::Differences(*saved_, *now); !lost.empty()) {
      problem_ = fmt::format("{}: {}", kStartDiffers, lost);
    }
  }
  last_ = std::move(now);
  journal_.Changed(*last_);
}

std::optional<std::string> Sitting::Play(int& actions, int lastAction, engine::Generator& random) {
  for (; actions < lastAction && !player_.HasQuit(); ++actions) {
    const playtest::View view = playtest::Look();
    journal_.Looked(view);
    if (problem_) return problem_;
    if (auto problem = invariants_.Check(view)) return problem;
    for (const std::string& command : NextWhim(view, random, eager)) {
      if (player_.HasQuit()) break;
      journal_.Command(command);
      if (const auto answer = playtest::RunCommand(player_, command); !answer->ok) return answer->json;
    }
  }
  if (problem_) return problem_;
  if (engine::Log::FaultCount() > 0) return "an exception was caught";
  return std::nullopt;
}

}  // namespace monkey
