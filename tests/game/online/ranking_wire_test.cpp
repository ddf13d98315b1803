/*
 * Checks what the login manager's ranking calls put on the wire, byte for byte, and what its
 * callbacks are told. A small HTTP server runs on a thread of its own, and its address is handed
 * to the game as the ranking URL. A test makes a call, runs frames until the callback or the
 * record shows that it is done, and then reads the raw requests. The test's thread and the
 * server's share the answer and the list of requests, both under one mutex.
 */
#include <arpa/inet.h>
#include <fmt/format.h>
#include <gmock/gmock.h>
#include <netinet/in.h>
#include <sys/socket.h>
#include <unistd.h>

#include <mutex>
#include <thread>

#include "game/services/ilyra_login_manager.h"
#include "online_fixture.h"

namespace ilyra {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;
using testing::Not;

// A ranking service on loopback that keeps each request as it came over the wire, and answers every one with a status
// and a body that the test sets.
class RecordingService {
 public:
  RecordingService() {
    listener = socket(AF_INET, SOCK_STREAM, 0);
    // Port 0 lets the system pick a free port, which getsockname reads back below, so that runs
    // side by side don't collide.
    sockaddr_in address{.sin_family = AF_INET, .sin_port = 0, .sin_addr = {htonl(INADDR_LOOPBACK)}};
    if (bind(listener, reinterpret_cast<sockaddr*>(&address), sizeof address) != 0 || listen(listener, 8) != 0) {
      throw std::runtime_error("no loopback socket");
    }
    socklen_t length = sizeof address;
    getsockname(listener, reinterpret_cast<sockaddr*>(&address), &length);
    port = ntohs(address.sin_port);
    // Started last, when the socket already listens and the port is known.
    thread = std::thread([this] { Serve(); });
  }
  ~RecordingService() {
    // Wakes the accept that Serve is blocked in. It then returns a negative value, which ends the
    // loop; without this the join could wait forever.
    shutdown(listener, SHUT_RDWR);
    close(listener);
    thread.join();
  }

  std::string Address() const { return fmt::format("http://127.0.0.1:{}/fn/", port); }
  void Answer(int status, std::string body) {
    const std::lock_guard lock(mutex);
    answer = {status, std::move(body)};
  }
  // Returns a copy, since Serve may append to the list while the caller reads.
  std::vector<std::string> Requests() {
    const std::lock_guard lock(mutex);
    return requests;
  }

 private:
  void Serve() {
    for (;;) {
      // Connections are served one after another, one request on each; "Connection: close" has the
      // client open a new one for its next request.
      const int connection = accept(listener, nullptr, nullptr);
      if (connection < 0) return;
      std::string request = ReadRequest(connection);
      std::pair<int, std::string> reply;
      {
        // The request is stored before the answer goes out, so a test whose callback has run finds
        // it in the list. The lock is released before the send.
        const std::lock_guard lock(mutex);
        requests.push_back(std::move(request));
        reply = answer;
      }
      const std::string response = fmt::format(
          "HTTP/1.1 {} X\r\nContent-Type: application/json\r\nContent-Length: {}\r\nConnection: close\r\n\r\n{}",
          reply.first, reply.second.size(), reply.second);
      // If the client has already hung up, MSG_NOSIGNAL makes this an error return instead of a
      // SIGPIPE that would end the test process.
      send(connection, response.data(), response.size(), MSG_NOSIGNAL);
      close(connection);
    }
  }
  // The head, then as much body as it announced.
  static std::string ReadRequest(int connection) {
    std::string request;
    char buffer[4096];
    for (;;) {
      const size_t head = request.find("\r\n\r\n");
      if (head != std::string::npos) {
        const size_t length = request.find("Content-Length: ");
        // A match beyond the head is part of the body and counts as no length; 16 skips
        // "Content-Length: ". With the head ending at 100 and a length of 20, the request is
        // complete at 100 + 4 + 20 = 124 bytes.
        const size_t body = length == std::string::npos || length > head ? 0 : std::stoul(request.substr(length + 16));
        if (request.size() >= head + 4 + body) return request;
      }
      const ssize_t got = recv(connection, buffer, sizeof buffer, 0);
      // When the client closes or the read fails, whatever has come so far is returned, perhaps
      // nothing.
      if (got <= 0) return request;
      request.append(buffer, static_cast<size_t>(got));
    }
  }

  int listener = -1;
  int port = 0;
  std::mutex mutex;
  std::pair<int, std::string> answer{200, "{}"};
  std::vector<std::string> requests;
  std::thread thread;
};

// Base classes are constructed in the order they are listed, so the service already has its port
// when OnlineTest's constructor is given the address. As a member of the fixture it would be
// constructed too late.
struct RecordingServiceFirst {
  RecordingService service;
};

class RankingWire : public RecordingServiceFirst, public OnlineTest {
 protected:
  RankingWire() : OnlineTest("{}", {{"rankingUrl", service.Address()}}) {}

  static IlyraLoginManager& manager() { return IlyraLoginManager::instance(); }
  // The request line, and the body after the head.
  std::pair<std::string, std::string> Last() {
    // Needs at least one recorded request: back() on an empty list is undefined.
    const std::string request = service.Requests().back();
    return {request.substr(0, request.find("\r\n")), request.substr(request.find("\r\n\r\n") + 4)};
  }
};

TEST_F(RankingWire, TheThreeCallsAreSentAsTheServiceExpectsThem) {
  player().RankUid = "dev42";
  int answers = 0;
  manager().CheckDateChange("dev 1&x=+é", {this, [&](bool, const auto&) { ++answers; }});
  ASSERT_TRUE(RunUntil([&] { return answers == 1; }, 5));
  // Unescaped, the & and = would split the id into further parameters and the + could be read as a
  // space. The é is escaped as its two UTF-8 bytes, C3 and A9.
  EXPECT_EQ(Last().first, "GET /fn/prodCheckDateChange?userId=dev%201%26x%3D%2B%C3%A9 HTTP/1.1");

  const IlyraLoginManager::RankingUserData entry{
      .userId = "dev42", .name = "<b>Ily</b>", .RankingScores = {1, 2, 3, 4, 5}};
  manager().UpdateUserInfo(entry, {this, [&](bool, const std::string&) { ++answers; }});
  ASSERT_TRUE(RunUntil([&] { return answers == 2; }, 5));
  EXPECT_EQ(Last().first, "POST /fn/prodUpdateUserInfo HTTP/1.1");
  // Looks at the whole request, because Last() drops the headers.
  EXPECT_THAT(service.Requests().back(), HasSubstr("\r\nContent-Type: application/json\r\n"));
  EXPECT_EQ(Last().second, ranking::ToJson(entry));

  // Without an id the call asks as the record's ranking id.
  for (const bool order : {true, false}) {
    manager().GetRankingData(std::nullopt, order, 2, 60, {this, [&](bool, const auto&, const auto&) { ++answers; }});
  }
  ASSERT_TRUE(RunUntil([&] { return answers == 4; }, 5));
  const std::vector<std::string> requests = service.Requests();
  std::vector<std::string> lines;
  // Starts at 2 to pass over the two requests checked above.
  for (size_t i = 2; i < requests.size(); ++i) lines.push_back(requests[i].substr(0, requests[i].find("\r\n")));
  // Both ranking calls were started without waiting in between, so they may arrive in either
  // order.
  std::ranges::sort(lines);
  EXPECT_THAT(lines, ElementsAre("GET /fn/prodGetRanking?userId=dev42&order=asc&dayOffset=2 HTTP/1.1",
                                 "GET /fn/prodGetRanking?userId=dev42&order=desc&dayOffset=2 HTTP/1.1"));

  // Each call names its sender by the installation's one guest token, which a service that needs none ignores.
  const std::string token = host().settings.GetString("ilyra_guest_token");
  ASSERT_FALSE(token.empty());
  for (const std::string& request : requests) {
    EXPECT_THAT(request, HasSubstr("\r\nAuthorization: Bearer " + token + "\r\n"));
  }
}

TEST_F(RankingWire, AnErrorStatusFailsWhateverItsBodyAndANullCallbackStillSends) {
  log.Allow("isNetworkError=False, isHttpError=True");
  // The body is a well-formed ranking, so the status alone can make the call fail.
  service.Answer(404, R"({"rankGroup":"A","list":[]})");
  std::optional<bool> ok;
  manager().GetRankingData("me", false, 0, 30, {this, [&](bool isSuccess, const auto& data, const auto& block) {
                                                  ok = !isSuccess && !data && !block;
                                                }});
  ASSERT_TRUE(RunUntil([&] { return ok.has_value(); }, 5));
  EXPECT_TRUE(*ok);
  EXPECT_TRUE(log.Has("isNetworkError=False, isHttpError=True"));

  // With no callback to wait for, the arrival of the second request is the sign that the call went
  // out.
  manager().UpdateUserInfo({.userId = "me"}, nullptr);
  ASSERT_TRUE(RunUntil([&] { return service.Requests().size() == 2; }, 5));
}

class RankingWhileSignInHangs : public RecordingServiceFirst, public OnlineTest {
 protected:
  RankingWhileSignInHangs()
      : OnlineTest(R"({"faults": [{"path": "auth/signIn", "kind": "stall"}]})", {{"rankingUrl", service.Address()}}) {}
};

// The guest token is waited for a few seconds at most: a service that needs none answers all the same.
TEST_F(RankingWhileSignInHangs, AServiceThatNeedsNoTokenIsAskedWithoutOne) {
  service.Answer(200, R"({"isChange":true,"timestamp":"1700000000"})");
  std::optional<bool> ok;
  IlyraLoginManager::instance().CheckDateChange("me", {this, [&](bool isSuccess, const auto&) { ok = isSuccess; }});
  // The limit is longer than in the other tests because the wait for the token comes first.
  ASSERT_TRUE(RunUntil([&] { return ok.has_value(); }, 10));
  EXPECT_TRUE(*ok);
  ASSERT_EQ(service.Requests().size(), 1);
  EXPECT_THAT(service.Requests()[0], Not(HasSubstr("Authorization")));
}

}  // namespace
}  // namespace ilyra
