// Capitals and small letters for text that is shown, in any script.
#pragma once

#include <string>

namespace engine {

// Both take and give UTF-8.
std::string ToCapitals(const std::string& text);
std::string ToSmallLetters(const std::string& text);

}  // namespace engine
