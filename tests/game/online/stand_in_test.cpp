#include <fmt/core.h>
#include <gmock/gmock.h>
#include <httplib.h>
#include <nlohmann/json.hpp>

#include <arpa/inet.h>
#include <netinet/in.h>
#include <sys/socket.h>
#include <unistd.h>

#include <atomic>
#include <chrono>
#include <fstream>
#include <thread>
#include <vector>

#include "platform/common/temporary_folder.h"
#include "support/raw_connection.h"
#include "tools/services/stand_in.h"

namespace ilyra::stand_in {
namespace {

using Json = nlohmann::json;
using namespace std::chrono_literals;
using Clock = std::chrono::steady_clock;

constexpr int64_t kNoon = 1'799'236'800;  // 2027-01-06 12:00 UTC
constexpr int64_t kHour = 3600;
constexpr uid_t kSomeoneElse = 65534;

// The stand-in as the game meets it, over loopback, with a clock that the test moves.
class StandInServices : public testing::Test {
 protected:
  StandInServices() : standIn({.file = folder.path() / "services.db", .unixSeconds = [this] { return now.load(); }}) {}

  httplib::Result Get(std::string_view service, const std::string& path, const std::string& token = "") {
    return Client(service).Get(Prefix(service) + path, Headers(token));
  }
  httplib::Result Send(std::string_view method, std::string_view service, const std::string& path, std::string body,
                       const std::string& token = "") {
    httplib::Client client = Client(service);
    const std::string target = Prefix(service) + path;
    return method == "PUT" ? client.Put(target, Headers(token), body, "application/json")
                           : client.Post(target, Headers(token), body, "application/json");
  }
  Json Entry(std::string userId, int score) const {
    return {
        {"userId", userId}, {"name", userId}, {"flagId", "1"}, {"power", 1}, {"score", score},
        {"cheater", false}, {"playerId", ""}, {"violet", 0},   {"lv", 1},    {"RankingScores", {score, 0, 0, 0, 0}}};
  }
  // A user of their own, with the token of their session.
  std::pair<std::string, std::string> NewUser(const std::string& email) {
    const auto answer =
        Send("POST", kAuthPath, "createUser", Json{{"email", email}, {"secret", "a long secret"}}.dump());
    const Json session = Json::parse(answer->body);
    return {session["user"]["userId"], session["token"]};
  }

  // The answer's status to a request sent as it stands, with these header lines.
  int SendRaw(std::string_view method, std::string_view service, const std::string& path,
              std::string_view headerLines) {
    RawConnection connection(PortOf(standIn.Address(service)));
    connection.Send(fmt::format("{} {}{} HTTP/1.1\r\nHost: 127.0.0.1\r\n{}Connection: close\r\n\r\n", method,
                                Prefix(service), path, headerLines));
    return StatusOf(connection.Answer(5s));
  }
  std::string Prefix(std::string_view service) const {
    const std::string address = standIn.Address(service);
    return address.substr(address.find('/', std::string_view("http://").size()));
  }

  TemporaryFolder folder;
  std::atomic<int64_t> now = kNoon;
  StandIn standIn;

 private:
  httplib::Client Client(std::string_view service) const {
    const std::string address = standIn.Address(service);
    return httplib::Client(address.substr(0, address.find('/', std::string_view("http://").size())));
  }
  static httplib::Headers Headers(const std::string& token) {
    return token.empty() ? httplib::Headers{} : httplib::Headers{{"Authorization", "Bearer " + token}};
  }
};

TEST_F(StandInServices, TheRankingDayTurnsAt21UtcAndAnEarlierDayWithoutTheCallerIsNotFound) {
  const std::string me = NewUser("me@example.org").second;
  const std::string rival = NewUser("rival@example.org").second;
  const auto isChange = [&](const std::string& id) {
    return Json::parse(Get(kRankingPath, "prodCheckDateChange?userId=" + id, me)->body)["isChange"].get<bool>();
  };
  EXPECT_TRUE(isChange("me"));
  ASSERT_EQ(Send("POST", kRankingPath, "prodUpdateUserInfo", Entry("me", 300).dump(), me)->status, 200);
  ASSERT_EQ(Send("POST", kRankingPath, "prodUpdateUserInfo", Entry("rival", 900).dump(), rival)->status, 200);
  EXPECT_FALSE(isChange("me"));
  const Json today = Json::parse(Get(kRankingPath, "prodGetRanking?userId=me&order=desc&dayOffset=0", me)->body);
  EXPECT_EQ(today["list"][0]["userId"], "rival");
  EXPECT_EQ(today["list"][1]["userId"], "me");
  EXPECT_FALSE(today["list"][1].contains("violet"));
  EXPECT_EQ(Get(kRankingPath, "prodGetRanking?userId=me&order=desc&dayOffset=1", me)->status, 404);

  now = kNoon + 8 * kHour + 59 * 60;
  EXPECT_FALSE(isChange("me"));
  now = kNoon + 9 * kHour;
  EXPECT_TRUE(isChange("me"));
  const Json yesterday = Json::parse(Get(kRankingPath, "prodGetRanking?userId=me&order=asc&dayOffset=1", me)->body);
  EXPECT_EQ(yesterday["list"][0]["userId"], "me");
}

// A ranking id is its first sender's. Nobody else can rename that entry, zero its score, keep its day from turning or
// have it barred under a banned name.
TEST_F(StandInServices, ARankingRequestIsRefusedWithoutTheTokenOfTheIdsSender) {
  standIn.Seed(R"({"bans":{"Cheat":"too quick"}})");
  const std::string victim = NewUser("victim@example.org").second;
  const std::string other = NewUser("other@example.org").second;
  ASSERT_EQ(Send("POST", kRankingPath, "prodUpdateUserInfo", Entry("victim", 500).dump(), victim)->status, 200);
  // The other's id, written after the victim's: what either sees stays as it was.
  Json renamed = Entry("victim", 0);
  renamed["name"] = "Cheat";
  const struct {
    const char* what;
    std::string token;
    int status;
  } senders[] = {{"no token", "", 401}, {"a bad token", "not a token", 401}, {"another user's", other, 403}};
  for (const auto& sender : senders) {
    SCOPED_TRACE(sender.what);
    EXPECT_EQ(Send("POST", kRankingPath, "prodUpdateUserInfo", renamed.dump(), sender.token)->status, sender.status);
    EXPECT_EQ(Get(kRankingPath, "prodCheckDateChange?userId=victim", sender.token)->status, sender.status);
    EXPECT_EQ(Get(kRankingPath, "prodGetRanking?userId=victim&order=desc&dayOffset=0", sender.token)->status,
              sender.status);
  }
  const Json list = Json::parse(Get(kRankingPath, "prodGetRanking?userId=victim&order=desc&dayOffset=0", victim)->body);
  ASSERT_EQ(list["list"].size(), 1);
  EXPECT_EQ(list["list"][0]["name"], "victim");
  EXPECT_EQ(list["list"][0]["score"], 500);
  // The other user may still rank under an id of their own.
  EXPECT_EQ(Send("POST", kRankingPath, "prodUpdateUserInfo", Entry("other", 1).dump(), other)->status, 200);
}

TEST_F(StandInServices, ABadRequestIsRefusedAndChangesNothing) {
  const std::string me = NewUser("me@example.org").second;
  const std::string big(2 << 20, ' ');
  const struct {
    std::string body;
    int status;
  } cases[] = {{"{", 400}, {"[]", 400}, {R"({"userId":"me","score":"lots"})", 400}, {big, 413}};
  for (const auto& c : cases) {
    EXPECT_EQ(Send("POST", kRankingPath, "prodUpdateUserInfo", c.body, me)->status, c.status) << c.body.substr(0, 40);
  }
  EXPECT_EQ(Get(kRankingPath, "prodGetRanking?userId=me&order=sideways&dayOffset=0", me)->status, 400);
  EXPECT_TRUE(
      Json::parse(Get(kRankingPath, "prodGetRanking?userId=me&order=desc&dayOffset=0", me)->body)["list"].empty());
}

TEST_F(StandInServices, EachUserReachesOnlyTheirOwnRecordWithItsNumbersExact) {
  const auto [alice, aliceToken] = NewUser("alice@example.org");
  const auto [bob, bobToken] = NewUser("bob@example.org");
  const std::string record = R"({"version":1,"Violet":9007199254740993,"LastLoadTime":638720000000000001})";
  EXPECT_EQ(Send("PUT", kDatabasePath, "users/" + alice, record, aliceToken)->status, 200);
  EXPECT_EQ(Get(kDatabasePath, "users/" + alice, aliceToken)->body, record);
  EXPECT_EQ(Get(kDatabasePath, "users/" + alice, bobToken)->status, 403);
  EXPECT_EQ(Send("PUT", kDatabasePath, "users/" + alice, "{}", bobToken)->status, 403);
  EXPECT_EQ(Get(kDatabasePath, "users/" + alice)->status, 401);
  EXPECT_EQ(Get(kDatabasePath, "users/" + bob, bobToken)->body, "null");
  EXPECT_EQ(Send("PUT", kDatabasePath, "users/" + alice + "/LastLoadTime", "638720000000000002", aliceToken)->status,
            200);
  EXPECT_THAT(Get(kDatabasePath, "users/" + alice, aliceToken)->body, testing::HasSubstr("638720000000000002"));
}

// A ban is of a ranking id, whatever name the entry has.
TEST_F(StandInServices, ABannedPlayerGetsTheReasonInsteadOfAList) {
  standIn.Seed(R"({"bans":{"me":"too quick"}})");
  const std::string me = NewUser("me@example.org").second;
  const Json answer = Json::parse(Get(kRankingPath, "prodGetRanking?userId=me&order=desc&dayOffset=0", me)->body);
  EXPECT_EQ(answer, Json({{"block", "too quick"}}));

  // Another player who takes the banned id for a name is still listed, and gets the list.
  const std::string namesake = NewUser("namesake@example.org").second;
  Json entry = Entry("namesake", 10);
  entry["name"] = "me";
  ASSERT_EQ(Send("POST", kRankingPath, "prodUpdateUserInfo", entry.dump(), namesake)->status, 200);
  const Json list =
      Json::parse(Get(kRankingPath, "prodGetRanking?userId=namesake&order=desc&dayOffset=0", namesake)->body);
  ASSERT_TRUE(list.contains("list")) << list;
  ASSERT_EQ(list["list"].size(), 1);
  EXPECT_EQ(list["list"][0]["name"], "me");
}

// The header is taken as it was sent: neither decoded nor cut short.
TEST_F(StandInServices, OnlyTheExactTokenInItsOneAuthorizationHeaderIsTaken) {
  const auto [me, token] = NewUser("me@example.org");
  std::string encoded;
  for (const char byte : token) encoded += fmt::format("%{:02X}", static_cast<unsigned char>(byte));
  const struct {
    const char* what;
    std::string headers;
    int status;
  } cases[] = {
      {"the token", "Authorization: Bearer " + token + "\r\n", 200},
      {"a percent-encoded NUL and more", "Authorization: Bearer " + token + "%00junk\r\n", 401},
      {"a NUL and more", "Authorization: Bearer " + token + std::string("\0junk", 5) + "\r\n", 401},
      {"the token percent-encoded", "Authorization: Bearer " + encoded + "\r\n", 401},
      {"more after a space", "Authorization: Bearer " + token + " junk\r\n", 401},
      {"a second header", "Authorization: Bearer " + token + "\r\nAuthorization: Bearer x\r\n", 401},
      {"no token", "Authorization: Bearer\r\n", 401},
      {"an empty header beside it", "Authorization:\r\nAuthorization: Bearer " + token + "\r\n", 401},
      {"a line folded onto it", "Authorization: Bearer " + token + "\r\n junk\r\n", 400},
      {"a line folded onto another header", "X-Other: a\r\n\tb\r\nAuthorization: Bearer " + token + "\r\n", 400},
  };
  for (const auto& c : cases) EXPECT_EQ(SendRaw("GET", kDatabasePath, "users/" + me, c.headers), c.status) << c.what;
}

// Clients that send their requests a little at a time, without end, cost only themselves.
TEST_F(StandInServices, ClientsThatTrickleInTheirRequestsDontHoldUpASignIn) {
  constexpr int kTricklers = 24;
  const int port = PortOf(standIn.Address(kAuthPath));
  const std::string head = fmt::format("POST {}signIn HTTP/1.1\r\nHost: 127.0.0.1\r\n", Prefix(kAuthPath));
  const struct {
    const char* what;
    std::string start;
    std::string_view piece;
  } slowParts[] = {{"headers", head, "X-Wait: 1\r\n"}, {"bodies", head + "Content-Length: 100\r\n\r\n", " "}};
  for (const auto& slow : slowParts) {
    SCOPED_TRACE(slow.what);
    std::atomic<bool> done = false;
    std::vector<std::jthread> tricklers;
    for (int i = 0; i < kTricklers; ++i) {
      tricklers.emplace_back([&] {
        RawConnection connection(port);
        connection.Send(slow.start);
        for (const auto end = Clock::now() + 4s; !done && Clock::now() < end; std::this_thread::sleep_for(250ms)) {
          if (!connection.Send(slow.piece)) break;
        }
      });
    }
    std::this_thread::sleep_for(300ms);
    const auto start = Clock::now();
    const auto answer = Send("POST", kAuthPath, "signIn", R"({"provider": "anonymous"})");
    const auto took = Clock::now() - start;
    done = true;
    ASSERT_TRUE(answer);
    EXPECT_EQ(answer->status, 200);
    EXPECT_LT(took, 2s);
  }
}

// Many clients that connect at once all fit in the queue of connections waiting to be taken, so that none of them, a
// sign-in among them, waits a second for its connection to be tried again.
// A queue of waiting connections as short as the library's own lets a burst crowd out the sign-in's, which then waits a
// second for its retry. A machine busy with other work now and then drops a connection all the same, so the burst is
// tried up to three times: with the short queue every try waits.
TEST_F(StandInServices, ASignInIsAnsweredPromptlyInABurstOfConnections) {
  constexpr int kConnectors = 8;
  constexpr int kEach = 250;
  constexpr int kTries = 3;
  sockaddr_in address{.sin_family = AF_INET, .sin_port = htons(PortOf(standIn.Address(kAuthPath)))};
  address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
  auto fastest = Clock::duration::max();
  for (int attempt = 0; attempt < kTries && fastest >= 500ms; ++attempt) {
    std::atomic<int> connected = 0;
    std::atomic<bool> done = false;
    std::vector<std::jthread> connectors;
    for (int i = 0; i < kConnectors; ++i) {
      connectors.emplace_back([&] {
        std::vector<int> connections;
        for (int j = 0; j < kEach; ++j, ++connected) {
          connections.push_back(socket(AF_INET, SOCK_STREAM | SOCK_NONBLOCK | SOCK_CLOEXEC, 0));
          connect(connections.back(), reinterpret_cast<const sockaddr*>(&address), sizeof(address));
        }
        while (!done) std::this_thread::sleep_for(10ms);
        for (const int connection : connections) close(connection);
      });
    }
    // The sign-in comes in the midst of the burst.
    while (connected < kConnectors * kEach / 4) std::this_thread::yield();
    const auto start = Clock::now();
    const auto answer = Send("POST", kAuthPath, "signIn", R"({"provider": "anonymous"})");
    fastest = std::min(fastest, Clock::now() - start);
    done = true;
    ASSERT_TRUE(answer);
    EXPECT_EQ(answer->status, 200);
  }
  EXPECT_LT(fastest, 500ms);
}

TEST_F(StandInServices, ItsFileIsItsUsersAlone) {
  EXPECT_EQ(std::filesystem::status(folder.path() / "services.db").permissions() & std::filesystem::perms::all,
            std::filesystem::perms::owner_read | std::filesystem::perms::owner_write);

  // A symbolic link in its place is neither followed nor replaced, so that what it leads to keeps its mode and bytes.
  const std::filesystem::path elsewhere = folder.path() / "elsewhere";
  const std::filesystem::path linked = folder.path() / "linked.db";
  std::ofstream(elsewhere) << "not the stand-in's";
  std::filesystem::permissions(elsewhere, std::filesystem::perms::owner_all | std::filesystem::perms::others_read);
  std::filesystem::create_symlink(elsewhere, linked);
  EXPECT_THROW(StandIn({.file = linked, .unixSeconds = [] { return kNoon; }}), std::exception);
  EXPECT_EQ(std::filesystem::status(elsewhere).permissions() & std::filesystem::perms::all,
            std::filesystem::perms::owner_all | std::filesystem::perms::others_read);
  std::ifstream read(elsewhere);
  EXPECT_EQ(std::string(std::istreambuf_iterator(read), {}), "not the stand-in's");
  EXPECT_TRUE(std::filesystem::is_symlink(linked));

  // One that another user has put in its place, as in a folder that all may write to, is not used.
  const std::filesystem::path planted = folder.path() / "planted.db";
  std::ofstream(planted).flush();
  if (chown(planted.c_str(), kSomeoneElse, kSomeoneElse) != 0) GTEST_SKIP() << "only the superuser can hand a file on";
  EXPECT_THROW(StandIn({.file = planted, .unixSeconds = [] { return kNoon; }}), std::exception);
}

// The player may keep the data folder elsewhere and reach it through a link; only a link in the file's own place is
// refused.
TEST_F(StandInServices, AFolderReachedThroughALinkStillHoldsTheRecords) {
  const std::filesystem::path real = folder.path() / "real";
  const std::filesystem::path reached = folder.path() / "reached";
  std::filesystem::create_directory(real);
  std::filesystem::create_directory_symlink(real, reached);
  EXPECT_NO_THROW(StandIn({.file = reached / "services.db", .unixSeconds = [] { return kNoon; }}));
}

}  // namespace
}  // namespace ilyra::stand_in
