// Secure storage for passwords.
#pragma once

#include <string>

namespace platform {

// This base is a machine without a keyring: it stores nothing.
class CredentialStore {
 public:
  virtual ~CredentialStore() = default;

  virtual void Store(const std::string& /*key*/, const std::string& /*secret*/) {}
  virtual void Delete(const std::string& /*key*/) {}
};

}  // namespace platform
