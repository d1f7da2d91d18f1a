// The values that fill a text's numbered placeholders.
#include "game/ui/localisation/substrings.h"

#include <fmt/format.h>

#include "engine/base/strings.h"

namespace game {

Substrings::Substrings(std::initializer_list<Value> values) {
  for (const Value& value : values) values_.push_back(value.text);
}

std::string Substrings::Fill(std::string text) const {
  for (std::size_t i = 0; i < values_.size(); ++i) {
    text = engine::ReplaceAll(std::move(text), fmt::format("[{}]", i), values_[i]);
  }
  return text;
}

}  // namespace game
