// An HTTP server that a slow or silent client can't hold up for others.
#pragma once

#include <httplib.h>

#include <chrono>
#include <string>

namespace ilyra {

// Each connection is served on a thread of its own, so that one that trickles in costs only itself, and a request's
// line, headers and body must all have come within a deadline, however often a byte of them arrives. The handlers see
// the headers' values as they were sent, not percent-decoded.
class GuardedServer : public httplib::Server {
 public:
  static constexpr std::chrono::milliseconds kRequestDeadline{5000};

  GuardedServer();

  // Before it listens.
  GuardedServer& SetRequestDeadline(std::chrono::milliseconds deadline);

  // As the library's, with room for a burst of connections to wait to be taken.
  bool bind_to_port(const std::string& host, int port, int socketFlags = 0);
  int bind_to_any_port(const std::string& host, int socketFlags = 0);
  bool listen(const std::string& host, int port, int socketFlags = 0);

 private:
  bool process_and_close_socket(socket_t socket) override;

  std::chrono::milliseconds requestDeadline = kRequestDeadline;
};

}  // namespace ilyra
