#include "game/services/ranking/ranking_client.h"

#include <algorithm>

#include "engine/core/log.h"
#include "engine/core/strings.h"
#include "engine/core/time.h"
#include "engine/host/host.h"

namespace ilyra {
namespace {

constexpr int kUnauthorized = 401;
// A small part of the shortest time-out, so that the ranking does not hang on the sign-in service.
constexpr double kGuestTokenPatienceSeconds = 5;

bool Succeeded(const WebResponse& response) {
  if (response.IsSuccess()) return true;
  const auto word = [](bool flag) { return flag ? "True" : "False"; };
  Log::Error("isNetworkError={}, isHttpError={}", word(response.IsNetworkError()), word(!response.IsNetworkError()));
  return false;
}

template <class Record>
std::optional<Record> ReadAnswer(const WebResponse& response, std::optional<Record> (*parse)(std::string_view)) {
  if (!Succeeded(response)) return std::nullopt;
  std::optional<Record> record = parse(response.body);
  if (!record) Log::Error("parse failed");
  return record;
}

}  // namespace

Routine RankingClient::StartCheckDateChange(std::string userId, OnDateChange callback) {
  const WebResponse response = co_await Send({.url = "prodCheckDateChange?userId=" + PercentEncode(userId)});
  if (!callback) co_return;
  const auto data = ReadAnswer(response, ranking::ParseDateChange);
  callback(data.has_value(), data);
}

Routine RankingClient::StartUpdateUserInfo(ranking::RankingUserData entry, OnUpdate callback) {
  const std::string json = ranking::ToJson(entry);
  Log::Info("{}", json);
  const WebResponse response =
      co_await Send({"POST", "prodUpdateUserInfo", {{"Content-Type", "application/json"}}, json});
  if (!callback) co_return;
  const bool isSuccess = Succeeded(response);
  callback(isSuccess, isSuccess ? response.body : "");
}

Routine RankingClient::StartGetRankingData(std::string userId, bool isAscending, int dayOffset, int timeoutSeconds,
                                           OnRanking callback) {
  const std::string query = fmt::format("prodGetRanking?userId={}&order={}&dayOffset={}", PercentEncode(userId),
                                        isAscending ? "asc" : "desc", dayOffset);
  const WebResponse response = co_await Send({.url = query, .timeoutSeconds = static_cast<float>(timeoutSeconds)});
  if (!callback) co_return;
  const auto answer = ReadAnswer(response, ranking::ParseRanking);
  if (!answer) {
    callback(false, std::nullopt, std::nullopt);
  } else if (const auto* block = std::get_if<ranking::Block>(&*answer)) {
    callback(true, std::nullopt, *block);
  } else {
    callback(true, std::get<ranking::RankingData>(*answer), std::nullopt);
  }
}

// The time-out is also kept in frame time, so that it holds in a scripted run, where that outruns the real clock. The
// installation's guest token tells the service who sends the request; without one, as when the sign-in service is
// slow or away, it goes out all the same, to a service that needs none.
Task<WebResponse> RankingClient::Send(WebRequest request) {
  const double deadline = Time::realtime() + request.timeoutSeconds;
  const double tokenDeadline = std::min(deadline, Time::realtime() + kGuestTokenPatienceSeconds);
  const auto token = std::make_shared<std::optional<Outcome<std::string>>>();
  host().cloudAuth.FetchGuestToken({this, [token](const Outcome<std::string>& fetched) { *token = fetched; }});
  co_await Until([&] { return token->has_value() || Time::realtime() >= tokenDeadline; });
  const std::string bearer = *token && (*token)->IsSuccess() ? (*token)->value : "";
  if (!bearer.empty()) request.headers.emplace_back("Authorization", "Bearer " + bearer);

  const auto response = std::make_shared<std::optional<WebResponse>>();
  request.url.insert(0, host().directory.AddressOf(OutsideService::Ranking));
  // NOLINTNEXTLINE(cppcoreguidelines-avoid-reference-coroutine-parameters): a plain lambda, not a coroutine
  host().web.Send(std::move(request), [response](const WebResponse& answer) { *response = answer; });
  co_await Until([&] { return response->has_value() || Time::realtime() >= deadline; });
  if (*response && (*response)->status == kUnauthorized) host().cloudAuth.ForgetGuestToken(bearer);
  co_return response->value_or(WebResponse{.error = "Timeout"});
}

}  // namespace ilyra
