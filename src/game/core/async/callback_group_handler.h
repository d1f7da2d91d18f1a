// Counts the reports of a group of asynchronous calls and raises their joint outcome.
#pragma once

#include "game/prelude.h"

namespace game {

// Take each call's reporters, start the calls, then enable triggering. Reporters do nothing once the group is gone.
class CallbackGroupHandler : public Tracked {
 public:
  // Any of them may be missing. A group without calls both succeeds and fails.
  CallbackGroupHandler(Action finished, Action success, Action mixed, Action fail)
      : onFinished_(std::move(finished)),
        onSuccess_(std::move(success)),
        onMixed_(std::move(mixed)),
        onFail_(std::move(fail)) {}

  Action OnSuccessCallback();
  // Pass true when the same call has already taken a success reporter.
  Action OnFailCallback(bool hasAlredyRegisteredSuccess);
  void EnableTriggering();
  // Raises the outcome every time that it finds all reports in.
  void CheckIfFinished() const;

 private:
  void Report(bool success);

  Action onFinished_, onSuccess_, onMixed_, onFail_;
  int pendingCallbacks_ = 0, successCallbacks_ = 0, failedCallbacks_ = 0;
  bool enableTiggering_ = false;
};

}  // namespace game
