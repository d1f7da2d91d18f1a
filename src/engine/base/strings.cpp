// Splitting, trimming and replacing in text.
#include "engine/base/strings.h"

#include <algorithm>
#include <utility>

namespace engine {
namespace {

// Works on bytes, and leaves anything outside the 26 letters unchanged when shifting case. `Trim`,
// `FirstCharacters` and `Nearest` return views into the caller's text, which must outlive them,
// while the other text builders return copies. `NotAmong` words a refusal from the names `Nearest`
// picks, which in turn ranks them by `EditDistance`. Comparisons that ignore case lower both sides
// first.
std::string ShiftLetters(std::string_view text, char from, char to) {
  std::string shifted(text);
  std::ranges::transform(shifted, shifted.begin(),
                         [=](char c) { return c >= from && c < from + 26 ? static_cast<char>(c - from + to) : c; });
  return shifted;
}

}  // namespace

int EditDistance(std::string_view from, std::string_view to) {
  // One row of the table at a time: row[j] is the distance from the prefix read so far to to's first j bytes.
  std::vector<int> row(to.size() + 1);
  for (std::size_t j = 0; j < row.size(); ++j) row[j] = static_cast<int>(j);
  for (const char c : from) {
    // The old `row[0]` is the diagonal for the first column, and the raised one is the cost of
    // deleting every byte read so far.
    int diagonal = row[0]++;
    for (std::size_t j = 1; j < row.size(); ++j) {
      const int above = row[j];
      row[j] = std::min({above + 1, row[j - 1] + 1, diagonal + (c == to[j - 1] ? 0 : 1)});
      diagonal = above;
    }
  }
  return row.back();
}

std::vector<std::string_view> Nearest(std::span<const std::string_view> known, std::string_view name,
                                      std::size_t count) {
  std::vector<std::pair<int, std::string_view>> ranked;
  for (const std::string_view candidate : known) ranked.emplace_back(EditDistance(name, candidate), candidate);
  // The sort is stable, so names at equal distance keep their order in `known`.
  std::ranges::stable_sort(ranked, {}, &std::pair<int, std::string_view>::first);
  ranked.resize(std::min(ranked.size(), count));
  std::vector<std::string_view> nearest;
  for (const auto& [distance, candidate] : ranked) nearest.push_back(candidate);
  return nearest;
}

std::string NotAmong(std::string_view reason, std::span<const std::string_view> known, std::string_view name) {
  std::string text(reason);
  if (known.empty()) return text + "; there are none";
  constexpr std::size_t kShown = 3;
  text += "; the nearest known: ";
  bool first = true;
  for (const std::string_view candidate : Nearest(known, name, kShown)) {
    if (!std::exchange(first, false)) text += ", ";
    text.append("\"").append(candidate).append("\"");
  }
  return text;
}

std::vector<std::string> Split(std::string_view text, char separator) {
  std::vector<std::string> pieces;
  for (;;) {
    const auto end = text.find(separator);
    pieces.emplace_back(text.substr(0, end));
    // The last piece is added before this test, so a text that ends in the separator gives a final
    // empty piece: "a," gives "a" and "".
    if (end == text.npos) return pieces;
    text.remove_prefix(end + 1);
  }
}

std::string_view Trim(std::string_view text) {
  constexpr std::string_view kBlanks = " \t\r\n";
  const auto first = text.find_first_not_of(kBlanks);
  return first == text.npos ? std::string_view{} : text.substr(first, text.find_last_not_of(kBlanks) - first + 1);
}

std::string ReplaceAll(std::string text, std::string_view from, std::string_view to) {
  // An empty `from` would be found at every position, so the loop might never end.
  if (from.empty()) return text;
  // The search goes on behind the inserted text, so a `to` that contains `from` is not replaced
  // again: "a" to "aa" turns "aba" into "aabaa".
  for (auto at = text.find(from); at != text.npos; at = text.find(from, at + to.size())) {
    text.replace(at, from.size(), to);
  }
  return text;
}

std::string_view FirstCharacters(std::string_view text, int count) {
  constexpr int kLongestCharacter = 4;
  std::size_t end = 0;
  for (; count > 0 && end < text.size(); --count) {
    // One byte is taken, then the continuation bytes after it, up to four in all. A two-byte
    // character is thus kept whole for a count of 1, and a long run of stray continuation bytes
    // cannot pass as one character.
    const std::size_t limit = std::min(text.size(), end + kLongestCharacter);
    do ++end;
    while (end < limit && (text[end] & 0xC0) == 0x80);
  }
  return text.substr(0, end);
}

std::string ToLower(std::string_view text) { return ShiftLetters(text, 'A', 'a'); }
std::string ToUpper(std::string_view text) { return ShiftLetters(text, 'a', 'A'); }

bool Contains(std::string_view text, std::string_view substring, Comparison comparison) {
  if (comparison == Comparison::IgnoreCase) return Contains(ToLower(text), ToLower(substring));
  return text.find(substring) != text.npos;
}

bool Equal(std::string_view text, std::string_view other, Comparison comparison) {
  if (comparison == Comparison::IgnoreCase) return ToLower(text) == ToLower(other);
  return text == other;
}

std::string_view GetOrdinalSuffix(int number) {
  constexpr std::string_view kSuffixes[] = {"th", "st", "nd", "rd"};
  // 11 to 13 take "th" although they end in 1 to 3: 112 gives 12, whose tens digit is 1, while 22
  // gives "nd". Taking the remainder before `abs` keeps the lowest int from overflowing.
  const int lastTwo = std::abs(number % 100), last = lastTwo % 10;
  return kSuffixes[lastTwo / 10 == 1 || last > 3 ? 0 : last];
}

}  // namespace engine
