#include "platform/common/guarded_server.h"

#include <netdb.h>
#include <poll.h>
#include <sys/socket.h>
#include <unistd.h>

#include <algorithm>
#include <array>
#include <cerrno>
#include <condition_variable>
#include <cstring>
#include <limits>
#include <memory>
#include <mutex>
#include <string>
#include <string_view>
#include <thread>

namespace ilyra {
namespace {

using Clock = std::chrono::steady_clock;
using std::chrono::milliseconds;

// How often a wait looks whether the server is ending.
constexpr milliseconds kStopCheck{100};
constexpr size_t kMaxHeadBytes = 64 << 10;
constexpr std::string_view kEndOfHead = "\r\n\r\n";
constexpr std::string_view kLineEnd = "\r\n";

// Runs each task on a thread of its own; `shutdown` waits for them all.
class ThreadPerTask : public httplib::TaskQueue {
 public:
  void enqueue(std::function<void()> task) override {
    auto owned = std::make_shared<std::function<void()>>(std::move(task));
    {
      const std::lock_guard lock(mutex);
      ++running;
    }
    try {
      std::thread([this, owned]() mutable {
        (*owned)();
        owned.reset();
        const std::lock_guard lock(mutex);
        if (--running == 0) idle.notify_all();
      }).detach();
    } catch (const std::system_error&) {
      // With no thread to be had, the connection is served here, holding up the next ones.
      (*owned)();
      const std::lock_guard lock(mutex);
      if (--running == 0) idle.notify_all();
    }
  }

  void shutdown() override {
    std::unique_lock lock(mutex);
    idle.wait(lock, [this] { return running == 0; });
  }

 private:
  std::mutex mutex;
  std::condition_variable idle;
  int running = 0;
};

// The headers of a request's head (its lines, each ending in CRLF), split as the library splits them but with their
// values left as they came.
httplib::Headers HeadersAsSent(std::string_view head) {
  httplib::Headers headers;
  // The request line comes first.
  for (size_t lineEnd = head.find(kLineEnd); lineEnd != std::string_view::npos;) {
    const size_t lineStart = lineEnd + kLineEnd.size();
    lineEnd = head.find(kLineEnd, lineStart);
    if (lineEnd == std::string_view::npos) break;
    std::string_view line = head.substr(lineStart, lineEnd - lineStart);
    while (!line.empty() && (line.back() == ' ' || line.back() == '\t')) line.remove_suffix(1);
    const size_t colon = line.find(':');
    if (colon == std::string_view::npos) continue;
    std::string_view value = line.substr(colon + 1);
    while (!value.empty() && (value.front() == ' ' || value.front() == '\t')) value.remove_prefix(1);
    // An empty one is a header too, so that it counts beside another of its name.
    headers.emplace(line.substr(0, colon), value);
  }
  return headers;
}

// A connection's one request, read against a deadline for the whole of it, and its answer. It keeps the request's
// head as it came, for `RestoreHeaders`.
class DeadlineStream final : public httplib::Stream {
 public:
  DeadlineStream(socket_t socket, Clock::time_point firstByteDeadline, Clock::time_point deadline,
                 milliseconds writeTimeout, const std::atomic<socket_t>& listening)
      : socket_(socket),
        firstByteDeadline(firstByteDeadline),
        deadline(deadline),
        writeTimeout(writeTimeout),
        listening(listening) {}

  bool is_readable() const override { return next < filled || WaitForInput(); }

  bool is_writable() const override { return Poll(POLLOUT, static_cast<int>(writeTimeout.count())); }

  ssize_t read(char* bytes, size_t size) override {
    if (given >= cut) return -1;
    if (next == filled) {
      if (!WaitForInput()) return -1;
      const ssize_t received = recv(socket_, buffer.data(), buffer.size(), 0);
      if (received <= 0) return received;
      next = 0;
      filled = static_cast<size_t>(received);
      Keep(std::string_view(buffer.data(), filled));
      // A head too long to keep is refused, as its headers couldn't be given as sent.
      if (headEnd == std::string::npos && head.size() >= kMaxHeadBytes) return -1;
      if (given >= cut) return -1;
    }
    const size_t count = std::min({size, filled - next, cut - given});
    std::memcpy(bytes, buffer.data() + next, count);
    next += count;
    given += count;
    return static_cast<ssize_t>(count);
  }

  ssize_t write(const char* bytes, size_t size) override {
    if (!is_writable()) return -1;
    return send(socket_, bytes, size, MSG_NOSIGNAL);
  }

  void get_remote_ip_and_port(std::string& ip, int& port) const override { Describe(getpeername, ip, port); }
  void get_local_ip_and_port(std::string& ip, int& port) const override { Describe(getsockname, ip, port); }
  socket_t socket() const override { return socket_; }

  // The library decodes percent signs in header values and cuts them at a NUL; a token is to be taken only as sent.
  void RestoreHeaders(httplib::Headers& headers) const {
    headers = HeadersAsSent(std::string_view(head).substr(0, headEnd == std::string::npos ? 0 : headEnd));
  }

 private:
  void Keep(std::string_view received) {
    if (headEnd != std::string::npos || head.size() >= kMaxHeadBytes) return;
    const size_t searchFrom = head.size() < kEndOfHead.size() ? 0 : head.size() - kEndOfHead.size();
    head.append(received.substr(0, kMaxHeadBytes - head.size()));
    if (const size_t end = head.find(kEndOfHead, searchFrom); end != std::string::npos) {
      headEnd = end + kLineEnd.size();
    }
    CutAtAFoldedLine(searchFrom);
  }

  // A header line that starts with a space or a tab continues the one before it, a folding that HTTP no longer allows
  // and that the library would take as a header of its own. The library is given the head only up to that line, so
  // that it finds the headers unfinished and answers 400. Nothing after the line has been given out yet, as the line
  // is found as soon as its first byte comes.
  void CutAtAFoldedLine(size_t searchFrom) {
    const std::string_view lines =
        std::string_view(head).substr(0, headEnd == std::string::npos ? head.size() : headEnd);
    for (size_t lineEnd = lines.find(kLineEnd, searchFrom); lineEnd != std::string_view::npos;
         lineEnd = lines.find(kLineEnd, lineEnd + 1)) {
      const size_t lineStart = lineEnd + kLineEnd.size();
      if (lineStart < lines.size() && (lines[lineStart] == ' ' || lines[lineStart] == '\t')) {
        cut = std::min(cut, lineStart);
        return;
      }
    }
  }

  // Whether input comes before the deadline. A connection that says nothing at all is given up sooner, and one that
  // is still talking when the server ends, at once.
  bool WaitForInput() const {
    const Clock::time_point limit = head.empty() ? std::min(firstByteDeadline, deadline) : deadline;
    for (Clock::time_point now = Clock::now(); now < limit && listening != INVALID_SOCKET; now = Clock::now()) {
      const auto left = std::chrono::ceil<milliseconds>(limit - now);
      const int ready = Poll(POLLIN, static_cast<int>(std::min(left, kStopCheck).count()));
      if (ready != 0) return ready > 0;
    }
    return false;
  }

  // Like poll(2), with 1 for ready, 0 for none yet and -1 for a failure.
  int Poll(short events, int timeoutMs) const {
    pollfd watched{.fd = socket_, .events = events, .revents = 0};
    const int ready = poll(&watched, 1, timeoutMs);
    if (ready < 0) return errno == EINTR ? 0 : -1;
    return ready;
  }

  void Describe(int (*name)(int, sockaddr*, socklen_t*), std::string& ip, int& port) const {
    sockaddr_storage address{};
    socklen_t size = sizeof(address);
    std::array<char, NI_MAXHOST> host{};
    std::array<char, NI_MAXSERV> service{};
    if (name(socket_, reinterpret_cast<sockaddr*>(&address), &size) != 0 ||
        getnameinfo(reinterpret_cast<sockaddr*>(&address), size, host.data(), host.size(), service.data(),
                    service.size(), NI_NUMERICHOST | NI_NUMERICSERV) != 0) {
      return;
    }
    ip = host.data();
    port = std::atoi(service.data());
  }

  socket_t socket_;
  Clock::time_point firstByteDeadline;
  Clock::time_point deadline;
  milliseconds writeTimeout;
  const std::atomic<socket_t>& listening;
  std::array<char, 4096> buffer{};
  size_t next = 0;
  size_t filled = 0;
  std::string head;
  size_t headEnd = std::string::npos;
  // How many bytes the library has been given, and how many it may be.
  size_t given = 0;
  size_t cut = std::numeric_limits<size_t>::max();
};

}  // namespace

GuardedServer::GuardedServer() {
  new_task_queue = [] { return new ThreadPerTask; };
}

GuardedServer& GuardedServer::SetRequestDeadline(milliseconds deadline) {
  requestDeadline = deadline;
  return *this;
}

// The library listens with room for only 5 connections to wait to be taken. A burst of clients that connect at once
// overflows that, and a connection that doesn't fit waits a second for its client to try again. Listening again on the
// bound socket gives it the system's most.
bool GuardedServer::bind_to_port(const std::string& host, int port, int socketFlags) {
  return httplib::Server::bind_to_port(host, port, socketFlags) && ::listen(svr_sock_, SOMAXCONN) == 0;
}

int GuardedServer::bind_to_any_port(const std::string& host, int socketFlags) {
  const int port = httplib::Server::bind_to_any_port(host, socketFlags);
  return port >= 0 && ::listen(svr_sock_, SOMAXCONN) == 0 ? port : -1;
}

bool GuardedServer::listen(const std::string& host, int port, int socketFlags) {
  return bind_to_port(host, port, socketFlags) && listen_after_bind();
}

// One request a connection: what the keep-alive settings allowed more of has no use here.
bool GuardedServer::process_and_close_socket(socket_t socket) {
  const Clock::time_point start = Clock::now();
  const auto idle = std::chrono::seconds(keep_alive_timeout_sec_);
  const auto writeTimeout = std::chrono::duration_cast<milliseconds>(std::chrono::seconds(write_timeout_sec_) +
                                                                     std::chrono::microseconds(write_timeout_usec_));
  DeadlineStream stream(socket, start + idle, start + requestDeadline, writeTimeout, svr_sock_);
  bool closed = false;
  const bool served = process_request(stream, true, closed,
                                      [&stream](httplib::Request& request) { stream.RestoreHeaders(request.headers); });
  shutdown(socket, SHUT_RDWR);
  close(socket);
  return served;
}

}  // namespace ilyra
