// The values that fill a text's numbered placeholders.
#pragma once

#include <initializer_list>
#include <string>
#include <string_view>
#include <vector>

namespace game {

// Value i replaces "[i]". Write them in braces, texts and whole numbers mixed: {name, level + 1}.
class Substrings {
 public:
  struct Value {
    Value(std::string value) : text(std::move(value)) {}
    Value(std::string_view value) : text(value) {}
    Value(const char* value) : text(value) {}
    Value(int value) : text(std::to_string(value)) {}
    // Say how a fraction is to be rounded by formatting it first.
    Value(double) = delete;

    std::string text;
  };

  Substrings() = default;
  Substrings(std::vector<std::string> values) : values_(std::move(values)) {}
  Substrings(std::initializer_list<Value> values);

  // Replaces in order, so a value that itself holds a later placeholder has it filled too.
  std::string Fill(std::string text) const;

 private:
  std::vector<std::string> values_;
};

}  // namespace game
