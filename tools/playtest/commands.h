// The script language: one command a line, answered by one line of JSON.
#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace playtest {

class Player;

struct Answer {
  bool ok = true;
  std::string json;
};

// None for a blank line or a comment, which begins with "#".
std::optional<Answer> RunCommand(Player& player, std::string_view line);

}  // namespace playtest
