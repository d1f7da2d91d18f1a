// One sitting of random play.
#include "monkey/sitting.h"

#include <fmt/ranges.h>

#include "engine/base/log.h"
#include "engine/scene/world.h"
#include "game/core/save/extended_player_prefs.h"
#include "game/scenes/launch.h"
#include "monkey/whims.h"
#include "playtest/commands.h"

namespace monkey {
namespace {

// The routine that delivers waits for the managers, which takes a frame or two: this is far longer.
constexpr int kFramesToDeliver = 300;

playtest::PlayerOptions CallingBack(playtest::PlayerOptions options, std::function<void()> afterFrame) {
  options.afterFrame = std::move(afterFrame);
  return options;
}

}  // namespace

Sitting::Sitting(playtest::PlayerOptions options, bool checkSave, Journal& journal)
    : journal_(journal),
      saved_(checkSave ? SaveOnDisk(options.launch.profile) : std::nullopt),
      player_(CallingBack(std::move(options), [this] { AfterFrame(); })) {
  // A save may reach the disk before its frame ends, with all that was gathered for it. The subscription ends with the
  // player's run.
  game::ExtendedPlayerPrefs::Gathered().Subscribe([this] {
    if (auto now = ProgressInGame()) Note(std::move(*now));
  });
}

void Sitting::AfterFrame() {
  if (auto now = ProgressInGame()) {
    // The first frame after loading, before any tap can have spent something.
    if (!std::exchange(started_, true)) {
      CheckStart(*now);
    } else if (!awaiting_.empty() && last_) {
      CheckDelivery(*last_, *now);
    }
    const bool inFlight = !now->paid.empty();
    Note(std::move(*now));
    // Counts on below zero, so that it closes once.
    if (closeAfterPurchase && inFlight && (*closeAfterPurchase)-- == 0) std::raise(SIGTERM);
  }
  if (closeRequest && *closeRequest) engine::World::Current().RequestQuit();
}

// A purchase that a kill left undelivered comes at the start, within the first frame or a few after it.
void Sitting::CheckStart(const Progress& now) {
  if (!saved_ || problem_) return;
  goods_ = GoodsInGame();
  awaiting_ = saved_->paid;
  CheckDelivery(*saved_, now);
  if (awaiting_.empty() && !problem_) journal_.Started(saved_->paid.empty() ? kStartAsSaved : kStartWithPurchase);
}

// On the first frame, and on one that delivers a purchase, what changed since `before` must be the goods of the
// purchases delivered since, and nothing else but what the start renews.
void Sitting::CheckDelivery(const Progress& before, const Progress& now) {
  const bool first = framesAwaiting_++ == 0;
  const auto delivered =
      std::erase_if(awaiting_, [&](const std::string& entry) { return !std::ranges::binary_search(now.paid, entry); });
  if (!first && delivered == 0) {
    if (framesAwaiting_ > kFramesToDeliver) {
      problem_ = fmt::format("{}: the purchases {} were never delivered", kStartDiffers, fmt::join(awaiting_, ", "));
    }
  } else if (const Progress held = now.Unrenewed().HeldIn(before); !Adds(before.Unrenewed(), held, goods_)) {
    problem_ = fmt::format("{}: {}", kStartDiffers,
                           Unpaid(before, now, goods_).value_or(Progress::Differences(before.Unrenewed(), held)));
  } else if (!first && awaiting_.empty()) {
    journal_.Started(kStartWithPurchase);
  }
}

void Sitting::Note(Progress now) {
  if (now == last_) return;
  if (goods_.empty()) goods_ = GoodsInGame();
  if (checkPayments && last_ && !problem_) {
    if (auto unpaid = Unpaid(*last_, now, goods_))
      problem_ = fmt::format("{}, which a kill at that moment loses", *unpaid);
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
    for (const std::string& command : NextWhim(view, random, eager, seeking)) {
      if (player_.HasQuit()) break;
      journal_.Command(command);
      const auto answer = playtest::RunCommand(player_, command);
      // A quit in the middle of a command cuts it short; only its save can fail.
      if (!answer->ok && !player_.HasQuit()) return answer->json;
      if (!answer->ok && !game::FinishSaving()) return "the save at the quit did not reach the disk";
    }
  }
  if (problem_) return problem_;
  if (engine::Log::FaultCount() > 0) return LoggedFault();
  return std::nullopt;
}

}  // namespace monkey
