/*
 * Reads and writes nodes of the cloud database over HTTP, one request at a time in the order
 * asked. `Read` and `Write` each start a routine and leave its handle in `lastRequest`;
 * `SendInTurn` waits for the handle before it, so a read that follows a write is sent after it.
 * The raw JSON answer then becomes a node, or no node, or a plain success.
 */
#include "platform/online/rest_cloud_database.h"

#include "engine/core/strings.h"
#include "engine/host/host.h"
#include "platform/common/untrusted_json.h"

namespace ilyra {
namespace {

// Longer than the game waits for an upload, which may still succeed afterwards.
constexpr float kWriteTimeoutSeconds = 60;

// Nothing for a path that an address can't express.
std::optional<std::string> EncodePath(const DatabasePath& path) {
  std::string encoded;
  for (const std::string& name : path) {
    // Dot segments would be resolved as steps within the address, and an empty name would leave a
    // double slash.
    if (name.empty() || name == "." || name == "..") return std::nullopt;
    // Names are encoded one by one and then joined, so {"users", "a b"} becomes "users/a%20b".
    encoded += (encoded.empty() ? "" : "/") + PercentEncode(name);
  }
  return path.empty() ? std::nullopt : std::optional(encoded);
}

}  // namespace

void RestCloudDatabase::Read(const DatabasePath& path, OnOutcome<std::optional<std::string>> done) {
  // `SendInTurn` has to copy the previous handle before this assignment replaces it; otherwise the
  // request would wait for itself.
  lastRequest = StartRoutine(Answer(Get(path), std::move(done)));
}

void RestCloudDatabase::Write(const DatabasePath& path, std::string json, OnOutcome<> done) {
  lastRequest = StartRoutine(Answer(Put(path, std::move(json)), std::move(done)));
}

Task<Outcome<std::string>> RestCloudDatabase::SendInTurn(std::string method, DatabasePath path, std::string json) {
  using Result = Outcome<std::string>;
  // Taken before the wait, so that the request goes out for whoever was signed in when it was
  // made, even if another user signs in meanwhile.
  const std::string token = auth.token();
  const RoutineHandle previous = lastRequest;
  // The outcome of the previous request isn't looked at, so a failure doesn't hold up those behind
  // it.
  co_await previous;

  const std::optional<std::string> node = EncodePath(path);
  if (!node) co_return Result::Failure("The path names no node");
  const std::string url = host().directory.AddressOf(OutsideService::CloudDatabase) + *node;
  WebRequest request = JsonRequest(method, url, std::move(json), token);
  if (method == "PUT") request.timeoutSeconds = kWriteTimeoutSeconds;
  const WebResponse response = co_await Fetch(std::move(request));
  if (!response.IsSuccess()) {
    // The service's own word for a refusal, such as "record too long", goes with the status.
    const std::string code = TextMember(ParseUntrusted(response.body), "error");
    // Left empty when no answer came, as there is then no HTTP status to pass on.
    const std::string status = response.IsNetworkError() ? "" : std::to_string(response.status);
    co_return Result::Failure(DescribeFailure(response) + (code.empty() ? "" : ": " + code), status);
  }
  // A hotel's log-in page answers 200 too.
  if (ParseUntrusted(response.body).is_discarded()) co_return Result::Failure("The answer is no JSON");
  co_return Result::Success(response.body);
}

Task<Outcome<std::optional<std::string>>> RestCloudDatabase::Get(DatabasePath path) {
  using Node = std::optional<std::string>;
  const Outcome<std::string> answer = co_await SendInTurn("GET", std::move(path), "");
  if (!answer.IsSuccess()) co_return FailureOf<Node>(answer);
  // A JSON null stands for a node without a value. Trimming lets "null" with a line break after it
  // count too, while the string "null" keeps its quotes and stays a value.
  co_return Outcome<Node>::Success(Trim(answer.value) == "null" ? Node() : answer.value);
}

Task<Outcome<>> RestCloudDatabase::Put(DatabasePath path, std::string json) {
  const Outcome<std::string> answer = co_await SendInTurn("PUT", std::move(path), std::move(json));
  co_return answer.IsSuccess() ? Outcome<>::Success() : FailureOf<std::monostate>(answer);
}

}  // namespace ilyra
