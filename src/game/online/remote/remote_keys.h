// Every remote key with its built-in default.
#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace game {

template <class T>
struct RemoteSettingObject {
  std::string_view key;
  T defaultValue;
  T currentValue = defaultValue;
};

// A list, which the service holds as one text of comma-separated elements.
template <class T>
struct RemoteSettingsCompositeObject {
  std::string_view key;
  std::string_view defaultInputString;
  // For an element that does not parse, and for an index outside the list.
  T defaultValue{};
  std::string currentInputString{};
  std::vector<T> currentValues{};
};

struct RemoteKeys {
  RemoteKeys();

  std::vector<RemoteSettingObject<bool>> remoteBools;
  std::vector<RemoteSettingObject<std::string>> remoteStrings;
  std::vector<RemoteSettingObject<int>> remoteInts;
  std::vector<RemoteSettingObject<float>> remoteFloats;
  std::vector<RemoteSettingsCompositeObject<bool>> remoteCompositeBools;
  std::vector<RemoteSettingsCompositeObject<int>> remoteCompositeInts;
};

}  // namespace game
