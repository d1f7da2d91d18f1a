// The named values that travel with an analytics event.
#include "platform/event_parameters.h"

#include <algorithm>
#include <nlohmann/json.hpp>

namespace platform {
namespace {

using Json = nlohmann::ordered_json;

Json AsObject(const EventParameters& parameters) {
  Json object = Json::object();
  for (const auto& [name, entry] : parameters.Entries()) {
    // Indexing creates the member as null, so an entry holding monostate, which the visitor skips,
    // still appears as null.
    Json& member = object[name];
    std::visit(
        [&member]<class T>(const T& value) {
          if constexpr (!std::same_as<T, std::monostate>) member = value;
        },
        entry.value);
  }
  return object;
}

// An indent of -1 keeps the text on one line. Invalid UTF-8 is replaced, where the default handler
// would throw.
std::string Compact(const Json& json) { return json.dump(-1, ' ', false, Json::error_handler_t::replace); }

}  // namespace

// Keeps names unique, and a replaced value keeps its place: setting a=1, b=2, a=3 gives
// {"a":3,"b":2}.
void EventParameters::Set(std::string_view name, EventValue value) {
  const auto found = std::ranges::find(entries_, name, &Entry::first);
  if (found == entries_.end()) {
    entries_.emplace_back(name, std::move(value));
  } else {
    found->second = std::move(value);
  }
}

void EventParameters::SetAll(const EventParameters& others) {
  for (const auto& [name, value] : others.entries_) Set(name, value);
}

std::string ToJson(const EventParameters& parameters) { return Compact(AsObject(parameters)); }

std::string ToJson(std::span<const EventParameters> list) {
  // Made an array explicitly, so that an empty list gives [] and not null.
  Json array = Json::array();
  for (const auto& parameters : list) array.push_back(AsObject(parameters));
  return Compact(array);
}

}  // namespace platform
