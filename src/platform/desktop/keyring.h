// Passwords in the desktop's keyring, through libsecret.
#pragma once

#include <memory>

#include "platform/credential_store.h"
#include "platform/worker.h"

struct _GCancellable;

namespace platform {

// Where there is no keyring, and on a virtual clock, nothing is stored.
class Keyring : public CredentialStore {
 public:
  // `owner` keeps the secrets of different profiles apart.
  explicit Keyring(std::string owner);
  ~Keyring() override;

  void Store(const std::string& key, const std::string& secret) override;
  void Delete(const std::string& key) override;

 private:
  std::string owner_;
  // An unlock prompt that nobody answers must not hold up the end of the run.
  std::unique_ptr<_GCancellable, void (*)(void*)> cancel_;
  Worker worker_;
};

}  // namespace platform
