/*
 * Turns the host's web requests, which answer through a callback, into tasks that a coroutine
 * awaits, and sorts a JSON answer into success or failure.
 */
#include "platform/online/service_calls.h"

#include "engine/core/log.h"
#include "engine/host/host.h"
#include "platform/common/untrusted_json.h"

namespace ilyra {

Task<WebResponse> Fetch(WebRequest request) {
  // Kept in the coroutine's frame, so the address that the callback holds stays valid while this
  // routine is suspended.
  Pending<WebResponse> response;
  host().web.Send(std::move(request), Callback<const WebResponse&>(&response, &Pending<WebResponse>::Set));
  co_return co_await response;
}

Task<Outcome<nlohmann::json>> FetchObject(WebRequest request) {
  using Result = Outcome<nlohmann::json>;
  const WebResponse response = co_await Fetch(std::move(request));
  // Parsed before the status is checked, since a refusal may carry JSON too: HTTP 400 with
  // {"error":"invalid_grant"} gives the error "HTTP 400" and the status "invalid_grant".
  nlohmann::json answer = ParseUntrusted(response.body);
  if (!response.IsSuccess()) co_return Result::Failure(DescribeFailure(response), TextMember(answer, "error"));
  if (!answer.is_object()) co_return Result::Failure("The answer is no JSON object");
  co_return Result::Success(std::move(answer));
}

WebRequest JsonRequest(std::string method, std::string url, std::string json, const std::string& token) {
  WebRequest request{.method = std::move(method), .url = std::move(url), .body = std::move(json)};
  if (!request.body.empty()) request.headers.emplace_back("Content-Type", "application/json");
  if (!token.empty()) request.headers.emplace_back("Authorization", "Bearer " + token);
  return request;
}

std::string DescribeFailure(const WebResponse& response) {
  return response.IsNetworkError() ? response.error : fmt::format("HTTP {}", response.status);
}

}  // namespace ilyra
