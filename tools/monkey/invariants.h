// What must hold in the running game whatever a player does.
#pragma once

#include <optional>
#include <string>

#include "playtest/view.h"

namespace monkey {

// What went wrong once the log holds a fault, such as an exception or a broken rule: the last fault, and how many.
std::string LoggedFault();

class Invariants {
 public:
  // After every action. Says what is wrong, if anything is.
  std::optional<std::string> Check(const playtest::View& view);

 private:
  std::optional<std::string> CheckProgress(const playtest::View& view);

  std::string screen_;
  int actionsOnScreen_ = 0;
  // In game time, which stands still during a pause.
  std::optional<double> battleStart_;
};

}  // namespace monkey
