// Passwords in the desktop's keyring, through libsecret.
#include "platform/desktop/keyring.h"

#include <libsecret/secret.h>

#include "engine/base/clock.h"
#include "engine/base/log.h"

namespace platform {
namespace {

SecretSchema Schema() {
  // Zeroed, so that the nameless attribute after the last one set ends the list. With no flags,
  // libsecret matches the schema's name too, so secrets stored under another name would not be
  // found.
  SecretSchema schema{};
  schema.name = "org.windupbrigade.Credential";
  schema.attributes[0] = {"owner", SECRET_SCHEMA_ATTRIBUTE_STRING};
  schema.attributes[1] = {"key", SECRET_SCHEMA_ATTRIBUTE_STRING};
  return schema;
}

// `change` is given the schema and a place for its error.
template <class Change>
void Request(Worker& worker, Change change) {
  // On a virtual clock the keyring is neither touched nor logged about.
  if (engine::Clock::IsVirtual()) return;
  worker.Ask<std::string>(
      [change] {
        const SecretSchema schema = Schema();
        g_autoptr(GError) error = nullptr;
        change(&schema, &error);
        // Taken out as text, since the GError is freed on return. Empty means that nothing failed.
        return std::string(error ? error->message : "");
      },
      [](const std::string& error) {
        if (!error.empty()) engine::Log::Warning("The keyring is not available: {}", error);
      });
}

}  // namespace

Keyring::Keyring(std::string owner) : owner_(std::move(owner)), cancel_(g_cancellable_new(), g_object_unref) {}

// A request may be waiting on the keyring, for an unlock prompt say; cancelling makes it return
// with an error.
Keyring::~Keyring() { g_cancellable_cancel(cancel_.get()); }

// The job holds its own key and secret, as it may outlast the call. Storing again under the same
// owner and key replaces the secret.
void Keyring::Store(const std::string& key, const std::string& secret) {
  Request(worker_, [this, key, secret](const SecretSchema* schema, GError** error) {
    secret_password_store_sync(schema, SECRET_COLLECTION_DEFAULT, key.c_str(), secret.c_str(), cancel_.get(), error,
                               "owner", owner_.c_str(), "key", key.c_str(), nullptr);
  });
}

// A key with no secret is no error to libsecret, so nothing is logged for it.
void Keyring::Delete(const std::string& key) {
  Request(worker_, [this, key](const SecretSchema* schema, GError** error) {
    secret_password_clear_sync(schema, cancel_.get(), error, "owner", owner_.c_str(), "key", key.c_str(), nullptr);
  });
}

}  // namespace platform
