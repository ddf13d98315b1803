#pragma once

#include <memory>
#include <mutex>
#include <optional>
#include <string>

#include "platform/common/loopback_server.h"

namespace ilyra {

// Waits on a free loopback port for the browser to come back from the provider. Any program or web page can call that
// port, so only the first request that brings the sign-in's `state` counts.
class RedirectListener {
 public:
  struct Redirect {
    std::string code;
    std::string issuer;
    std::string error;
    std::string errorDescription;
  };

  // Throws `std::runtime_error` when it can't listen.
  explicit RedirectListener(std::string state);
  ~RedirectListener();

  std::string Address() const;
  std::optional<Redirect> Received() const;

 private:
  mutable std::mutex mutex;
  std::optional<Redirect> redirect;
  std::unique_ptr<GuardedServer> server;
  std::optional<LoopbackServer> serving;
};

}  // namespace ilyra
