// Asks the player, once, whether the game may record how it is played.
#pragma once

#include <functional>
#include <optional>
#include <string>

namespace platform {

class Consent {
 public:
  struct Error {
    int code = 0;
    std::string message;
  };
  using Callback = std::function<void(const std::optional<Error>&)>;

  virtual ~Consent() = default;
  virtual bool CanRequestAds() const = 0;
  virtual void UpdateInformation(Callback onDone) = 0;
  virtual void ShowFormIfRequired(Callback onDone) = 0;
};

}  // namespace platform
