// Capitals for text that is shown, in any script.
#pragma once

#include <string>

namespace engine {

// Takes and gives UTF-8.
std::string ToCapitals(const std::string& text);

}  // namespace engine
