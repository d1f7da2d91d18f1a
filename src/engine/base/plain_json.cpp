// A quick reader for the plain JSON that the game's own files hold. The full parser builds each token a byte at a
// time for its error messages, which is most of a start's reading.
#include "engine/base/plain_json.h"

#include <charconv>
#include <cstdint>
#include <string>
#include <utility>
#include <vector>

namespace engine {
namespace {

using Json = nlohmann::ordered_json;

// Reads a text in one forward pass by recursive descent. Document asks Value for the outermost
// value; Value picks a reader by the first character, and Object and List call Value again for
// what they hold. They all share the position `at_`, which moves forward and is never set back. An
// empty result at any level is handed straight up, so a single doubt gives up the whole text and
// no half-read value gets out.
class PlainReader {
 public:
  PlainReader(std::string_view text, int deepest) : text_(text), deepest_(deepest) {}

  std::optional<Json> Document() {
    auto value = Value(0);
    // Blanks and comments may follow the value; a second value or an unclosed comment may not.
    if (value && (!Space() || at_ != text_.size())) return std::nullopt;
    return value;
  }

 private:
  // Skips blanks and comments; false for a comment that the full parser should judge.
  bool Space() {
    while (at_ < text_.size()) {
      const char c = text_[at_];
      if (c == ' ' || c == '\t' || c == '\n' || c == '\r') {
        ++at_;
      } else if (c == '/' && text_.substr(at_, 2) == "//") {
        // Stops on the line's end, which the next turn skips. A comment on the last line finds
        // none, and the minimum turns that into the end of the text.
        at_ = std::min(text_.find_first_of("\n\r", at_), text_.size());
      } else if (c == '/' && text_.substr(at_, 2) == "/*") {
        const auto end = text_.find("*/", at_ + 2);
        if (end == std::string_view::npos) return false;
        at_ = end + 2;
      } else if (c == '/') {
        return false;
      } else {
        break;
      }
    }
    return true;
  }

  bool Take(char c) {
    if (at_ >= text_.size() || text_[at_] != c) return false;
    ++at_;
    return true;
  }

  // Does not look at what follows: "trueish" matches here, and fails when the caller next wants a
  // comma, a bracket or the end.
  bool Word(std::string_view word) {
    if (text_.substr(at_, word.size()) != word) return false;
    at_ += word.size();
    return true;
  }

  // `depth` counts the objects and lists already open around this value. With a `deepest` of 1,
  // "[1]" is read, but the inner list of "[[1]]" meets 1 < 1 and gives none. This also bounds the
  // recursion.
  std::optional<Json> Value(int depth) {
    if (!Space() || at_ >= text_.size()) return std::nullopt;
    switch (text_[at_]) {
      case '{':
        return depth < deepest_ ? Object(depth + 1) : std::nullopt;
      case '[':
        return depth < deepest_ ? List(depth + 1) : std::nullopt;
      case '"': {
        auto text = String();
        return text ? std::optional<Json>(std::move(*text)) : std::nullopt;
      }
      case 't':
        return Word("true") ? std::optional<Json>(true) : std::nullopt;
      case 'f':
        return Word("false") ? std::optional<Json>(false) : std::nullopt;
      case 'n':
        return Word("null") ? std::optional<Json>(nullptr) : std::nullopt;
      default:
        // Number insists on a digit, so any stray character ends here, such as the bracket after
        // the comma in "[1,]".
        return Number();
    }
  }

  std::optional<Json> Object(int depth) {
    ++at_;
    std::vector<std::pair<std::string, Json>> members;
    if (!Space()) return std::nullopt;
    if (!Take('}')) {
      do {
        // A comma must lead to another key, so "{"a":1,}" is given up here.
        if (!Space() || at_ >= text_.size() || text_[at_] != '"') return std::nullopt;
        auto key = String();
        if (!key || !Space() || !Take(':')) return std::nullopt;
        // The full parser keeps a repeated key's last value in its first place; a rare file is left to it.
        for (const auto& member : members) {
          if (member.first == *key) return std::nullopt;
        }
        auto value = Value(depth);
        if (!value) return std::nullopt;
        members.emplace_back(std::move(*key), std::move(*value));
        if (!Space()) return std::nullopt;
      } while (Take(','));
      if (!Take('}')) return std::nullopt;
    }
    Json object(Json::value_t::object);
    auto& held = object.get_ref<Json::object_t&>();
    held.reserve(members.size());
    // Appends straight to the underlying vector, without the search for an equal key that an
    // ordinary insertion makes. That is right only because repeated keys were turned away above.
    for (auto& [key, value] : members) held.emplace_back(std::move(key), std::move(value));
    return object;
  }

  std::optional<Json> List(int depth) {
    ++at_;
    // Made as an array from the start, so that "[]" gives an empty list and not null.
    Json list(Json::value_t::array);
    auto& items = list.get_ref<Json::array_t&>();
    if (!Space()) return std::nullopt;
    if (!Take(']')) {
      do {
        auto value = Value(depth);
        if (!value) return std::nullopt;
        items.push_back(std::move(*value));
        if (!Space()) return std::nullopt;
      } while (Take(','));
      if (!Take(']')) return std::nullopt;
    }
    return list;
  }

  // Copies in runs, with `start` at the first byte not yet copied. For "a\nb" the backslash
  // appends "a", the escape adds a line break, `start` moves to "b", and the closing quote appends
  // that.
  std::optional<std::string> String() {
    ++at_;
    std::string text;
    for (std::size_t start = at_;;) {
      if (at_ >= text_.size()) return std::nullopt;
      const auto c = static_cast<unsigned char>(text_[at_]);
      if (c == '"') {
        text.append(text_.substr(start, at_ - start));
        ++at_;
        return text;
      }
      // Control bytes are refused and other bytes checked as UTF-8 by the full parser.
      if (c < 0x20 || c >= 0x80) return std::nullopt;
      if (c != '\\') {
        ++at_;
        continue;
      }
      text.append(text_.substr(start, at_ - start));
      if (++at_ >= text_.size()) return std::nullopt;
      switch (text_[at_]) {
        case '"':
        case '\\':
        case '/':
          text += text_[at_];
          break;
        case 'b':
          text += '\b';
          break;
        case 'f':
          text += '\f';
          break;
        case 'n':
          text += '\n';
          break;
        case 'r':
          text += '\r';
          break;
        case 't':
          text += '\t';
          break;
        default:
          return std::nullopt;
      }
      // Steps over the escaped character too, so an escaped quote does not end the string.
      start = ++at_;
    }
  }

  // False when there was no digit, which turns away "1." and "1e".
  bool Digits() {
    const std::size_t start = at_;
    while (at_ < text_.size() && text_[at_] >= '0' && text_[at_] <= '9') ++at_;
    return at_ > start;
  }

  // As the full parser reads them: a whole number without a sign is unsigned, with one signed, and any other a double.
  std::optional<Json> Number() {
    const std::size_t start = at_;
    const bool negative = Take('-');
    if (Take('0')) {
      // A leading zero must stand alone: "0" and "0.5" pass, "01" does not.
      if (at_ < text_.size() && text_[at_] >= '0' && text_[at_] <= '9') return std::nullopt;
    } else if (!Digits()) {
      return std::nullopt;
    }
    bool whole = true;
    if (Take('.')) {
      whole = false;
      if (!Digits()) return std::nullopt;
    }
    if (Take('e') || Take('E')) {
      whole = false;
      if (!Take('+')) Take('-');
      if (!Digits()) return std::nullopt;
    }
    const char* first = text_.data() + start;
    const char* last = text_.data() + at_;
    if (whole && negative) {
      std::int64_t value = 0;
      const auto [end, error] = std::from_chars(first, last, value);
      // A whole number too large for the type stops here instead of becoming a double.
      if (error != std::errc{} || end != last) return std::nullopt;
      return Json(value);
    }
    if (whole) {
      std::uint64_t value = 0;
      const auto [end, error] = std::from_chars(first, last, value);
      if (error != std::errc{} || end != last) return std::nullopt;
      return Json(value);
    }
    double value = 0;
    const auto [end, error] = std::from_chars(first, last, value);
    if (error != std::errc{} || end != last) return std::nullopt;
    return Json(value);
  }

  std::string_view text_;
  int deepest_;
  // Never passes the text's size, which the calls to substr rely on.
  std::size_t at_ = 0;
};

}  // namespace

std::optional<nlohmann::ordered_json> ParsePlainJson(std::string_view text, int deepest) {
  return PlainReader(text, deepest).Document();
}

}  // namespace engine
