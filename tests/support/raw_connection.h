// A client's end of a TCP connection to loopback, for sending what an ordinary HTTP client wouldn't: a request a byte
// at a time, or a header with a NUL in it.
#pragma once

#include <chrono>
#include <string>
#include <string_view>

namespace ilyra {

class RawConnection {
 public:
  explicit RawConnection(int port);
  ~RawConnection();
  RawConnection(const RawConnection&) = delete;
  RawConnection& operator=(const RawConnection&) = delete;

  // False once the other end has closed.
  bool Send(std::string_view bytes);
  // Whether the other end has answered or closed within the wait.
  bool HasAnswered(std::chrono::milliseconds wait);
  // What comes until the other end closes, or the wait is over.
  std::string Answer(std::chrono::milliseconds wait);

 private:
  int socket;
};

// The status of an answer's first line, or 0.
int StatusOf(std::string_view answer);

// The port of an address such as http://127.0.0.1:8080/a/b.
int PortOf(std::string_view address);

}  // namespace ilyra
