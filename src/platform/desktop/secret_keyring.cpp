/*
 * Hands every libsecret call to the pool's single worker as a job. A lookup answers through the
 * future that Load returns, while Store and Erase share one slot for the future of the latest
 * change, which the destructor waits on before it cancels what is left.
 */
#include "platform/desktop/secret_keyring.h"

#include <libsecret/secret.h>

#include "platform/common/owned_handle.h"

namespace ilyra {
namespace {

constexpr std::chrono::seconds kPatienceAtExit{1};
constexpr const char* kAccount = "account";
const SecretSchema kSchema{.name = "ilyra.SignIn", .attributes = {{kAccount, SECRET_SCHEMA_ATTRIBUTE_STRING}}};

}  // namespace

SecretKeyring::SecretKeyring() : cancellable(g_cancellable_new(), g_object_unref) {}

SecretKeyring::~SecretKeyring() {
  // The future is invalid until a first Store or Erase, and waiting on it then would be undefined.
  if (lastChange.valid()) lastChange.wait_for(kPatienceAtExit);
  // Stops a call that still waits on the keyring. The worker is declared last and so destroyed
  // first, while the cancellable its jobs use still exists.
  g_cancellable_cancel(cancellable.get());
}

std::future<std::string> SecretKeyring::Load(const std::string& account) {
  return worker.Run([this, account] {
    const OwnedHandle<char, secret_password_free> secret(
        secret_password_lookup_sync(&kSchema, cancellable.get(), nullptr, kAccount, account.c_str(), nullptr));
    // The lookup gives null both when nothing is stored and when it fails or is cancelled, so the
    // caller gets an empty string for all of these.
    return std::string(secret ? secret.get() : "");
  });
}

void SecretKeyring::Store(const std::string& account, const std::string& secret) {
  lastChange = worker.Run([this, account, secret] {
    secret_password_store_sync(&kSchema, SECRET_COLLECTION_DEFAULT, "Ilyra sign-in", secret.c_str(), cancellable.get(),
                               nullptr, kAccount, account.c_str(), nullptr);
  });
}

void SecretKeyring::Erase(const std::string& account) {
  lastChange = worker.Run([this, account] {
    secret_password_clear_sync(&kSchema, cancellable.get(), nullptr, kAccount, account.c_str(), nullptr);
  });
}

}  // namespace ilyra
