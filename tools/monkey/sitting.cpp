// One sitting of random play.
#include "monkey/sitting.h"

#include "engine/base/log.h"
#include "game/core/save/extended_player_prefs.h"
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
      saved_(checkSave ? SaveOnDisk(options.launch.profile) : std::nullopt),
      player_(CallingBack(std::move(options), [this] { AfterFrame(); })) {
  // A save may reach the disk before its frame ends. The subscription ends with the player's run.
  game::ExtendedPlayerPrefs::BeforeSave().Subscribe([this] {
    if (auto now = ProgressInGame()) Note(std::move(*now));
  });
}

void Sitting::AfterFrame() {
  auto now = ProgressInGame();
  if (!now) return;
  // The first frame after loading, before any tap can have spent something.
  if (!std::exchange(started_, true)) CheckStart(*now);
  Note(std::move(*now));
}

// A purchase that a kill left undelivered comes at the start, and may come before the first frame ends.
void Sitting::CheckStart(const Progress& now) {
  if (!saved_ || problem_) return;
  if (now == saved_->progress) return journal_.Started(kStartAsSaved);
  if (UndeliveredInGame() < saved_->undelivered && now.Holds(saved_->progress)) {
    return journal_.Started(kStartWithPurchase);
  }
  problem_ = fmt::format("{}: {}", kStartDiffers, Progress::Differences(saved_->progress, now));
}

void Sitting::Note(Progress now) {
  if (now == last_) return;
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
