/*
 * Moves raw bytes over an IPv4 socket to loopback, using `poll` to bound the time spent waiting
 * for input; two helpers read numbers out of answers and addresses.
 */
#include "support/raw_connection.h"

#include <arpa/inet.h>
#include <netinet/in.h>
#include <poll.h>
#include <sys/socket.h>
#include <unistd.h>

#include <array>
#include <charconv>

namespace ilyra {

RawConnection::RawConnection(int port) : socket(::socket(AF_INET, SOCK_STREAM, 0)) {
  sockaddr_in address{.sin_family = AF_INET, .sin_port = htons(static_cast<uint16_t>(port)), .sin_addr = {}};
  address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
  connect(socket, reinterpret_cast<const sockaddr*>(&address), sizeof(address));
}

RawConnection::~RawConnection() { close(socket); }

bool RawConnection::Send(std::string_view bytes) {
  // Without MSG_NOSIGNAL, writing to a closed connection would raise SIGPIPE and end the test
  // process. A partly sent text counts as failure.
  return send(socket, bytes.data(), bytes.size(), MSG_NOSIGNAL) == static_cast<ssize_t>(bytes.size());
}

bool RawConnection::HasAnswered(std::chrono::milliseconds wait) {
  pollfd watched{.fd = socket, .events = POLLIN, .revents = 0};
  return poll(&watched, 1, static_cast<int>(wait.count())) != 0;
}

std::string RawConnection::Answer(std::chrono::milliseconds wait) {
  const auto end = std::chrono::steady_clock::now() + wait;
  std::string answer;
  std::array<char, 4096> buffer{};
  // The rest is rounded up, so that a last 0.4 ms waits as 1 ms; as 0 it would end the answer
  // early.
  while (std::chrono::steady_clock::now() < end &&
         HasAnswered(std::chrono::ceil<std::chrono::milliseconds>(end - std::chrono::steady_clock::now()))) {
    const ssize_t received = recv(socket, buffer.data(), buffer.size(), 0);
    if (received <= 0) break;
    answer.append(buffer.data(), static_cast<size_t>(received));
  }
  return answer;
}

int StatusOf(std::string_view answer) {
  int status = 0;
  if (answer.starts_with("HTTP/1.1 ")) std::from_chars(answer.data() + 9, answer.data() + answer.size(), status);
  return status;
}

int PortOf(std::string_view address) {
  address.remove_prefix(address.find("//") + 2);
  address.remove_prefix(address.find(':') + 1);
  int port = 0;
  std::from_chars(address.data(), address.data() + address.size(), port);
  return port;
}

}  // namespace ilyra
