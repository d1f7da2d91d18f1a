// What the game writes under each key of the saved-values store, by which a value it never writes is known as damage.
#pragma once

#include <limits>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace game {

struct SavedValueRule {
  // A time, or a codec's text, is damage when its reader finds nothing in it that the game writes.
  enum class Type { Whole, Text, Time, Army, Formation, Missions, Kinds, Queue };
  Type type = Type::Whole;
  // For a whole number.
  int least = std::numeric_limits<int>::min(), most = std::numeric_limits<int>::max();
};

// Whether the game writes that text under a key of that type: a time reads as one, or is empty as an unset one is;
// a codec's text is empty or holds what its reader takes.
bool WrittenText(SavedValueRule::Type type, std::string_view text);

// None for a key that the game never writes, such as a newer build's, which the store keeps as it found it.
std::optional<SavedValueRule> SavedValueRuleFor(std::string_view key);
// Every key that a rule covers, a family's by each name the game gives it, for whoever must try them all.
std::vector<std::string> EveryRuledSavedKey();

}  // namespace game
