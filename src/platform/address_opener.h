// Hands a web or mail address to whatever the player uses for it.
#pragma once

#include <string>

namespace platform {

class AddressOpener {
 public:
  virtual ~AddressOpener() = default;

  // False, with nothing opened, for an empty address or one that is no web, mail or store address.
  virtual bool Open(const std::string& address) = 0;
};

}  // namespace platform
