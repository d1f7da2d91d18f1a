// What the game may know about the machine that it runs on.
#pragma once

#include <filesystem>
#include <string>

namespace platform {

struct Device {
  // Lower-case ISO 639 code of the interface language, such as "en" or "zh".
  std::string language = "en";
  // Upper-case ISO 3166 code, such as "BR" or "TW"; empty when the locale names none.
  std::string country;
  std::string model;
  std::string operatingSystem;
  // Random, and fixed for the life of a profile.
  std::string uniqueId;
  // The profile: where the game may keep files of its own.
  std::filesystem::path dataFolder;
};

}  // namespace platform
