#pragma once

#include <string>
#include <string_view>
#include <thread>

namespace ilyra {

class GuardedServer;

// Runs a server on 127.0.0.1 for as long as it exists. Its handlers are called on other threads.
class LoopbackServer {
 public:
  // Port 0 is any free one. Throws `std::runtime_error` when the port can't be had.
  explicit LoopbackServer(GuardedServer& server, int port = 0);
  // Waits for the requests that are being answered.
  ~LoopbackServer();

  // With no slash at the end.
  std::string Address(std::string_view scheme = "http") const;

 private:
  GuardedServer& server;
  int port;
  std::thread thread;
};

}  // namespace ilyra
