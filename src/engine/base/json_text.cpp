// JSON text parsed with its nesting bounded.
#include "engine/base/json_text.h"

#include <algorithm>

namespace engine {

int JsonNesting(std::string_view text, int limit) {
  int depth = 0;
  int deepest = 0;
  for (std::size_t at = 0; at < text.size() && deepest <= limit; ++at) {
    switch (text[at]) {
      case '"':
        // Skip the string, escapes and all; an unclosed one runs to the end.
        for (++at; at < text.size() && text[at] != '"'; ++at) {
          if (text[at] == '\\') ++at;
        }
        break;
      case '/':
        if (at + 1 < text.size() && text[at + 1] == '/') {
          at = std::min(text.find('\n', at), text.size());
        } else if (at + 1 < text.size() && text[at + 1] == '*') {
          at = std::min(text.find("*/", at + 2), text.size()) + 1;
        }
        break;
      case '[':
      case '{':
        deepest = std::max(deepest, ++depth);
        break;
      case ']':
      case '}':
        depth = std::max(depth - 1, 0);
        break;
      default:
        break;
    }
  }
  return deepest;
}

}  // namespace engine
