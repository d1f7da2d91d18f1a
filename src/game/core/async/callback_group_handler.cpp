// Counts the reports of a group of asynchronous calls and raises their joint outcome.
#include "game/core/async/callback_group_handler.h"

namespace game {

// Handing out a reporter raises the number of expected reports, and each report raises one of two
// tallies. Once triggering is enabled and the tallies reach that number, the outcome callbacks
// run, the finished one first.
Action CallbackGroupHandler::OnSuccessCallback() {
  ++pendingCallbacks_;
  return Bind(*this, &CallbackGroupHandler::Report, true);
}

Action CallbackGroupHandler::OnFailCallback(bool hasAlredyRegisteredSuccess) {
  // A call that holds both reporters sends one report, so three such calls must count as 3, not 6.
  if (!hasAlredyRegisteredSuccess) ++pendingCallbacks_;
  return Bind(*this, &CallbackGroupHandler::Report, false);
}

void CallbackGroupHandler::EnableTriggering() {
  enableTiggering_ = true;
  CheckIfFinished();
}

void CallbackGroupHandler::CheckIfFinished() const {
  if (!enableTiggering_ || successCallbacks_ + failedCallbacks_ < pendingCallbacks_) return;
  if (onFinished_) onFinished_();
  if (failedCallbacks_ == 0 && onSuccess_) onSuccess_();
  if (successCallbacks_ > 0 && failedCallbacks_ > 0 && onMixed_) onMixed_();
  if (successCallbacks_ == 0 && onFail_) onFail_();
}

void CallbackGroupHandler::Report(bool success) {
  ++(success ? successCallbacks_ : failedCallbacks_);
  CheckIfFinished();
}

}  // namespace game
