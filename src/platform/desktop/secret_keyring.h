#pragma once

#include <memory>

#include "platform/online/sign_in/keyring.h"
#include "platform/workers/worker_pool.h"

// GLib's own name for the type, so that this header needs none of GLib.
struct _GCancellable;  // NOLINT(bugprone-reserved-identifier)

namespace ilyra {

// The desktop's keyring, through libsecret. Its calls may wait for the player to unlock it, so a worker makes them.
class SecretKeyring : public Keyring {
 public:
  SecretKeyring();
  // Gives the worker a moment to finish, so that a sign-out just before quitting holds.
  ~SecretKeyring() override;

  std::future<std::string> Load(const std::string& account) override;
  void Store(const std::string& account, const std::string& secret) override;
  void Erase(const std::string& account) override;

 private:
  std::shared_ptr<_GCancellable> cancellable;
  std::future<void> lastChange;
  WorkerPool worker{1};
};

}  // namespace ilyra
