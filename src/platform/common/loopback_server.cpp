#include "platform/common/loopback_server.h"

#include <fmt/core.h>

#include "platform/common/guarded_server.h"

namespace ilyra {
namespace {

constexpr const char* kLoopback = "127.0.0.1";
// A connection that says nothing is given up after this long.
constexpr time_t kIdleSeconds = 1;

int Bind(GuardedServer& server, int port) {
  // The library's own options would let a second program listen on the same port.
  server.set_socket_options([](socket_t socket) {
    const int yes = 1;
    setsockopt(socket, SOL_SOCKET, SO_REUSEADDR, &yes, sizeof(yes));
  });
  server.set_tcp_nodelay(true).set_keep_alive_max_count(1).set_keep_alive_timeout(kIdleSeconds);
  const int bound = port == 0 ? server.bind_to_any_port(kLoopback) : server.bind_to_port(kLoopback, port) ? port : -1;
  if (bound < 0) throw std::runtime_error(fmt::format("Can't listen on {}:{}", kLoopback, port));
  return bound;
}

}  // namespace

LoopbackServer::LoopbackServer(GuardedServer& server, int port)
    : server(server), port(Bind(server, port)), thread([&server] { server.listen_after_bind(); }) {
  // A server that is told to stop before it runs would run for ever.
  while (!server.is_running()) std::this_thread::yield();
}

LoopbackServer::~LoopbackServer() {
  server.stop();
  thread.join();
}

std::string LoopbackServer::Address(std::string_view scheme) const {
  return fmt::format("{}://{}:{}", scheme, kLoopback, port);
}

}  // namespace ilyra
