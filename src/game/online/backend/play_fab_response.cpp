// Reading the JSON inside the back end's answers.
#include "game/online/backend/play_fab_response.h"

#include <nlohmann/json.hpp>

#include "engine/base/json_text.h"
#include "game/prelude.h"

namespace game {

using nlohmann::json;

// Turns the JSON texts inside back-end answers into values: a set of entity objects into one JSON
// object, and a catalogue item's custom data into a bool, number or text. Bad data becomes null or
// T's default.
JsonValue PlayFabGetEntityObjectResponse::ToJSONObject() const {
  json result = json::object();
  for (const auto& [key, object] : Objects) {
    json data = engine::ParseJson(object.data).value_or(nullptr);
    // Catches unreadable text, already null here, and valid JSON of another kind, such as "[1,2]".
    // The key is kept with null.
    if (!data.is_object()) {
      Log::Error("Failed to pass json for entity object with key: {}, its data is not a JSON object", key);
      data = nullptr;
    }
    result[key] = std::move(data);
  }
  return std::make_shared<json>(std::move(result));
}

template <class T>
T PlayFabUtilities::GetItemCustomDataValue(const backend::CatalogItem& item, const std::string& key) {
  try {
    const json data = engine::ParseJson(item.customData).value_or(nullptr);
    // Throws when the key is missing or the data is no object; the handler below then returns T's
    // default.
    const json& value = data.at(key);
    // Catalogues often hold their numbers and flags as texts.
    if constexpr (std::same_as<T, std::string>) {
      return value.is_number() || value.is_boolean() ? value.dump() : value.get<T>();
    } else {
      // For int, the text "12" gives 12 and "abc" gives 0. For bool, the number 1 is no flag and
      // gives false.
      return value.is_string() ? engine::ParseJson(value.get<std::string>()).value_or(nullptr).get<T>()
                               : value.get<T>();
    }
  } catch (const json::exception&) {
    return {};
  }
}

// The template's body is in this source file, so a further type needs its own line here to link.
template bool PlayFabUtilities::GetItemCustomDataValue(const backend::CatalogItem&, const std::string&);
template int PlayFabUtilities::GetItemCustomDataValue(const backend::CatalogItem&, const std::string&);
template float PlayFabUtilities::GetItemCustomDataValue(const backend::CatalogItem&, const std::string&);
template std::string PlayFabUtilities::GetItemCustomDataValue(const backend::CatalogItem&, const std::string&);

}  // namespace game
