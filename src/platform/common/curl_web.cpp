/*
 * Sends web requests with libcurl on background workers. Each job prepares its thread, then a
 * transfer checks the address and headers, sets the options and runs until it is done, fails or is
 * told to stop. Nothing goes out before both checks have passed. A failure comes back as a
 * response with an error text, while any HTTP status counts as an answer.
 */
#include "platform/common/curl_web.h"

#include <arpa/inet.h>
#include <curl/curl.h>

#include <algorithm>
#include <csignal>
#include <mutex>

#include "engine/core/strings.h"
#include "platform/common/owned_handle.h"

namespace ilyra {
namespace {

constexpr std::chrono::seconds kPatience{2};
// The longest wait between two looks at the stop flag.
constexpr int kStopCheckMilliseconds = 50;
constexpr long kMaxRedirects = 5;

std::string UrlPart(CURLU* url, CURLUPart which) {
  char* part = nullptr;
  curl_url_get(url, which, &part, 0);
  // libcurl allocates the text, and this frees it after the lower-case copy is made. A part that
  // the address lacks stays null and gives an empty text.
  const OwnedHandle<char, curl_free> owned(part);
  return part ? ToLower(part) : "";
}

bool IsLoopback(const std::string& host) {
  in_addr address{};
  if (inet_pton(AF_INET, host.c_str(), &address) == 1)
    return ntohl(address.s_addr) >> IN_CLASSA_NSHIFT == IN_LOOPBACKNET;
  return host == "localhost" || host == "[::1]";
}

// A line break would end the header early and let the rest of the text pass as another one.
bool HasLineBreak(std::string_view text) { return text.find_first_of("\r\n") != std::string_view::npos; }

WebResponse Failure(std::string why) { return {.error = std::move(why)}; }

// One request from start to end, on the calling thread.
class Transfer {
 public:
  explicit Transfer(const WebRequest& request) : request(request) {}

  WebResponse Perform(const std::string& certificateFile, const BackgroundJobs::StopFlag& stop) {
    if (!SetAddress()) return Failure("Only HTTPS is accepted, and plain HTTP for loopback");
    if (!SetMessage()) return Failure("A header holds a line break");
    if (!certificateFile.empty()) Set(CURLOPT_CAINFO, certificateFile.c_str());
    Set(CURLOPT_NOSIGNAL, 1L);
    Set(CURLOPT_QUICK_EXIT, 1L);
    // libcurl takes 0 as no limit at all. A timeout of 0.0004 seconds would be cut to 0, so the
    // least is 1 millisecond.
    Set(CURLOPT_TIMEOUT_MS, std::max(1L, static_cast<long>(request.timeoutSeconds * 1000)));
    Set(CURLOPT_WRITEFUNCTION, &Transfer::OnBytes);
    Set(CURLOPT_WRITEDATA, this);

    const CURLcode result = RunUntil(stop);
    // `OnBytes` causes this result when it refuses bytes beyond the limit.
    if (result == CURLE_WRITE_ERROR) return Failure("The answer is too long");
    if (result != CURLE_OK) return Failure(curl_easy_strerror(result));
    long status = 0;
    curl_easy_getinfo(easy.get(), CURLINFO_RESPONSE_CODE, &status);
    return {static_cast<int>(status), std::move(answer)};
  }

 private:
  // `curl_easy_setopt` is variadic and converts nothing, so the value must already have the
  // option's type: 1L and not 1, and `curl_off_t` for a large size.
  void Set(CURLoption option, auto value) { curl_easy_setopt(easy.get(), option, value); }

  // The address is judged as libcurl itself has parsed it, so the two can't disagree about the host.
  bool SetAddress() {
    if (curl_url_set(url.get(), CURLUPART_URL, request.url.c_str(), 0) != CURLUE_OK) return false;
    const std::string scheme = UrlPart(url.get(), CURLUPART_SCHEME);
    const bool isLoopback = IsLoopback(UrlPart(url.get(), CURLUPART_HOST));
    Set(CURLOPT_CURLU, url.get());
    if (isLoopback) Set(CURLOPT_PROXY, "");
    Set(CURLOPT_FOLLOWLOCATION, request.method == "GET" ? 1L : 0L);
    Set(CURLOPT_MAXREDIRS, kMaxRedirects);
    // Even a request that starts at a plain HTTP loopback address may be redirected only to HTTPS.
    Set(CURLOPT_REDIR_PROTOCOLS_STR, "https");
    return scheme == "https" || (scheme == "http" && isLoopback);
  }

  bool SetMessage() {
    for (const auto& [name, value] : request.headers) {
      if (HasLineBreak(name) || HasLineBreak(value)) return false;
      // Appending returns the head of the same list, so the handle must let go of it first;
      // otherwise `reset` would free the list it is being given.
      headers.reset(curl_slist_append(headers.release(), fmt::format("{}: {}", name, value).c_str()));
    }
    Set(CURLOPT_HTTPHEADER, headers.get());
    if (request.method != "GET") {
      Set(CURLOPT_CUSTOMREQUEST, request.method.c_str());
      // The size is given because a body may hold zero bytes. libcurl does not copy the body, so
      // it must outlive the transfer.
      Set(CURLOPT_POSTFIELDSIZE_LARGE, static_cast<curl_off_t>(request.body.size()));
      Set(CURLOPT_POSTFIELDS, request.body.data());
    }
    return true;
  }

  // The multi interface is used for a single request because it returns between steps, which lets
  // the stop flag end a transfer midway.
  CURLcode RunUntil(const BackgroundJobs::StopFlag& stop) {
    const OwnedHandle<CURLM, curl_multi_cleanup> multi(curl_multi_init());
    curl_multi_add_handle(multi.get(), easy.get());
    int running = 0;
    while (curl_multi_perform(multi.get(), &running) == CURLM_OK && running > 0 && !stop) {
      curl_multi_poll(multi.get(), nullptr, 0, kStopCheckMilliseconds, nullptr);
    }
    int queued = 0;
    const CURLMsg* message = curl_multi_info_read(multi.get(), &queued);
    // There is no message when the loop was stopped before the end. The result is copied here
    // because removing the handle makes the message invalid.
    const CURLcode result = message ? message->data.result : CURLE_ABORTED_BY_CALLBACK;
    curl_multi_remove_handle(multi.get(), easy.get());
    return result;
  }

  static size_t OnBytes(char* bytes, size_t /*one*/, size_t count, void* transfer) {
    Transfer& self = *static_cast<Transfer*>(transfer);
    // With a limit of 10 and 8 bytes held, 2 more are taken, but 3 are refused and end the
    // transfer.
    if (self.answer.size() + count > self.request.maxAnswerBytes) return CURL_WRITEFUNC_ERROR;
    self.answer.append(bytes, count);
    return count;
  }

  const WebRequest& request;
  std::string answer;
  // Members are destroyed in reverse order, so `easy` goes before the address and headers that it
  // refers to.
  OwnedHandle<CURLU, curl_url_cleanup> url{curl_url()};
  OwnedHandle<curl_slist, curl_slist_free_all> headers;
  OwnedHandle<CURL, curl_easy_cleanup> easy{curl_easy_init()};
};

void PrepareWorker() {
  static std::once_flag once;
  std::call_once(once, [] { curl_global_init(CURL_GLOBAL_DEFAULT); });

  // Writing to a connection that the server has closed must fail the request and not end the game.
  sigset_t brokenPipe;
  sigemptyset(&brokenPipe);
  sigaddset(&brokenPipe, SIGPIPE);
  // The signal mask belongs to a thread, so it is set on every call, while the setup above runs
  // once for the process.
  pthread_sigmask(SIG_BLOCK, &brokenPipe, nullptr);
}

}  // namespace

void CurlWeb::Send(WebRequest request, std::function<void(const WebResponse&)> done) {
  jobs.Run<WebResponse>(
      [request = std::move(request), certificates = certificateFile](const BackgroundJobs::StopFlag& stop) {
        PrepareWorker();
        return Transfer(request).Perform(certificates, stop);
      },
      std::move(done), kPatience);
}

}  // namespace ilyra
