// JSON text parsed with its nesting bounded, so that no file or peer can make a reader recurse through the stack.
#pragma once

#include <fmt/format.h>

#include <nlohmann/json.hpp>
#include <optional>
#include <string>
#include <string_view>

namespace engine {

// Deeper than any file the game ships or writes (eleven at most), and shallow enough that every recursive reader,
// writer and error path over a parsed value stays far inside the smallest stack.
inline constexpr int kDeepestJsonNesting = 64;

// The deepest nesting of lists and objects in the text; brackets in strings and comments do not count. It stops
// counting once past `limit`, so that it is linear and bounded whatever the text.
int JsonNesting(std::string_view text, int limit = kDeepestJsonNesting);

enum class JsonComments { Refused, Allowed };

// None when the text is not JSON or nests deeper than `kDeepestJsonNesting`; then `why`, if given, says which.
template <class Json = nlohmann::json>
std::optional<Json> ParseJson(std::string_view text, JsonComments comments = JsonComments::Refused,
                              std::string* why = nullptr) {
  if (JsonNesting(text) > kDeepestJsonNesting) {
    if (why) *why = fmt::format("lists and objects nest deeper than {}", kDeepestJsonNesting);
    return std::nullopt;
  }
  try {
    return Json::parse(text, nullptr, true, comments == JsonComments::Allowed);
  } catch (const typename Json::exception& error) {
    if (why) *why = error.what();
    return std::nullopt;
  }
}

}  // namespace engine
