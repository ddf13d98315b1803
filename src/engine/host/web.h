#pragma once

#include <functional>
#include <string>
#include <utility>
#include <vector>

namespace ilyra {

struct WebRequest {
  std::string method = "GET";
  std::string url;
  std::vector<std::pair<std::string, std::string>> headers;
  std::string body;
  float timeoutSeconds = 30;
  // A longer answer counts as a network error.
  size_t maxAnswerBytes = 8 << 20;
};

struct WebResponse {
  // 0 when no answer came; `error` then says why.
  int status = 0;
  std::string body;
  std::string error;

  bool IsNetworkError() const { return status == 0; }
  bool IsSuccess() const { return status >= 200 && status < 300; }
};

// HTTPS with checked certificates; plain HTTP is accepted for loopback only.
class Web {
 public:
  virtual ~Web() = default;
  // `done` is called once, on the main loop, in a later frame. It is also destroyed there, so it may hold a `Ref`.
  virtual void Send(WebRequest request, std::function<void(const WebResponse&)> done) = 0;
};

}  // namespace ilyra
