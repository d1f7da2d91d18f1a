// The device's country.
#include "game/core/device/native_system_locale.h"

#include "game/prelude.h"
#include "platform/device.h"
#include "platform/services.h"

namespace game {

// Returns a copy of the country that the device service holds; an empty one is logged and still
// returned to the caller.
std::string NativeSystemLocale::GetLocale() {
  const std::string& country = platform::Service<platform::Device>().country;
  if (country.empty()) Log::Warning("[GetSystemLanguage] Returned null or empty location value");
  return country;
}

}  // namespace game
