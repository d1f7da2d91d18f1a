// Capitals and small letters for text that is shown, in any script.
#include "engine/canvas/letter_case.h"

#include <glib.h>

#include <memory>

namespace engine {

std::string ToCapitals(const std::string& text) {
  return std::unique_ptr<gchar, decltype(&g_free)>(g_utf8_strup(text.c_str(), -1), g_free).get();
}

std::string ToSmallLetters(const std::string& text) {
  return std::unique_ptr<gchar, decltype(&g_free)>(g_utf8_strdown(text.c_str(), -1), g_free).get();
}

}  // namespace engine
