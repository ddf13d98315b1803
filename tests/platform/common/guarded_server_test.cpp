/*
 * Checks that a server with a deadline cuts off a client whose request comes in drips, answers one
 * whose request comes whole, and can be shut down mid-request. The tests speak over raw
 * connections so that they decide when each piece is sent.
 */
#include "platform/common/guarded_server.h"

#include <gmock/gmock.h>

#include <optional>
#include <thread>

#include "platform/common/loopback_server.h"
#include "support/raw_connection.h"

namespace ilyra {
namespace {

using namespace std::chrono_literals;
using Clock = std::chrono::steady_clock;

constexpr auto kDeadline = 1s;
// The blank line that would close the headers is left out, so a test can add more headers or close
// them itself.
constexpr std::string_view kHead = "POST /echo HTTP/1.1\r\nHost: 127.0.0.1\r\n";

class Guarded : public testing::Test {
 protected:
  Guarded() {
    server.SetRequestDeadline(kDeadline);
    server.Post("/echo", [](const auto& request, auto& answer) { answer.body = request.body; });
    serving.emplace(server);
  }

  // Sends the start, then a piece every 100 ms, until the server answers or closes or 3 s have passed.
  // Gives the time that took.
  Clock::duration Trickle(std::string_view start, std::string_view piece) {
    RawConnection connection(PortOf(serving->Address()));
    const auto begin = Clock::now();
    connection.Send(start);
    while (Clock::now() - begin < 3s && !connection.HasAnswered(100ms) && connection.Send(piece)) {
    }
    return Clock::now() - begin;
  }

  GuardedServer server;
  // Declared after the server it serves, so it goes first; optional, so that a test can end it
  // early.
  std::optional<LoopbackServer> serving;
};

TEST_F(Guarded, ARequestThatTricklesInIsCutOffAtItsDeadlineHoweverOftenItsBytesCome) {
  const struct {
    const char* what;
    std::string start;
    std::string_view piece;
  } cases[] = {{"its headers", std::string(kHead), "X-Wait: 1\r\n"},
               {"its body", std::string(kHead) + "Content-Length: 1000\r\n\r\n", "x"}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    const Clock::duration took = Trickle(c.start, c.piece);
    // If each piece started the deadline anew, Trickle would run to its limit of 3 s, beyond the 2
    // s allowed below.
    EXPECT_GE(took, kDeadline - 100ms);
    EXPECT_LT(took, kDeadline + 1s);
  }
  // One that comes whole is answered.
  RawConnection prompt(PortOf(serving->Address()));
  prompt.Send(std::string(kHead) + "Content-Length: 2\r\n\r\nhi");
  EXPECT_THAT(prompt.Answer(1s), testing::EndsWith("\r\n\r\nhi"));
}

TEST_F(Guarded, ItEndsAtOnceWhileARequestIsStillComing) {
  std::jthread trickler([this] { Trickle(kHead, "X-Wait: 1\r\n"); });
  // Trickle takes the address from serving, so it needs time to connect before serving is reset.
  std::this_thread::sleep_for(200ms);
  const auto begin = Clock::now();
  serving.reset();
  EXPECT_LT(Clock::now() - begin, 1s);
}

}  // namespace
}  // namespace ilyra
