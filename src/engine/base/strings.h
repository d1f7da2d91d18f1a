// Splitting, trimming and replacing in text. Case changes touch ASCII letters only.
#pragma once

#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace engine {

// Keeps empty pieces, so an empty text gives one.
std::vector<std::string> Split(std::string_view text, char separator);
std::string_view Trim(std::string_view text);
std::string ReplaceAll(std::string text, std::string_view from, std::string_view to);
// At most `count` characters of UTF-8.
std::string_view FirstCharacters(std::string_view text, int count);
std::string ToLower(std::string_view text);
std::string ToUpper(std::string_view text);
enum class Comparison { Exact, IgnoreCase };
bool Contains(std::string_view text, std::string_view substring, Comparison comparison = Comparison::Exact);
bool Equal(std::string_view text, std::string_view other, Comparison comparison = Comparison::Exact);
// The fewest insertions, deletions and substitutions of bytes that turn one text into the other.
int EditDistance(std::string_view from, std::string_view to);
// The known names nearest to a misspelt one, nearest first and at most `count` of them.
std::vector<std::string_view> Nearest(std::span<const std::string_view> known, std::string_view name,
                                      std::size_t count);
// `reason` for refusing a name that is none of `known`, followed by the few known names nearest to it, each quoted: the
// one wording of every such refusal, whether it stops a load or is only logged.
std::string NotAmong(std::string_view reason, std::span<const std::string_view> known, std::string_view name);
// "st", "nd", "rd" or "th".
std::string_view GetOrdinalSuffix(int number);
// A flag as the logs spell it.
constexpr std::string_view FlagText(bool flag) { return flag ? "True" : "False"; }

}  // namespace engine
