/*
 * Runs the accounts, records and ranking behind one HTTP server. A request passes `Screen`, then a
 * route below `root`, then the wrapper that `Serve` makes, which asks `faults` first and runs the
 * handler under `databaseMutex` in a transaction. Handlers return the answer's text and report
 * trouble by throwing, which undoes their changes and becomes a JSON error. `Seed` takes the same
 * lock, so it can run while requests are served.
 */
#include "tools/services/stand_in.h"

#include <fmt/core.h>
#include <httplib.h>

#include "platform/common/guarded_server.h"
#include "platform/common/loopback_server.h"
#include "tools/services/accounts.h"
#include "tools/services/faults.h"
#include "tools/services/ranking.h"
#include "tools/services/records.h"

namespace ilyra::stand_in {
namespace {

using httplib::Request;
using httplib::Response;

constexpr size_t kMaxRequestBytes = 1 << 20;
constexpr int kServerError = 500;

// Turns away, before its body is read, a request that comes from a web page or whose size can't be told.
httplib::Server::HandlerResponse Screen(const Request& request, Response& response) {
  const std::string host = request.get_header_value("Host");
  // The port is cut off: "localhost:8080" passes, while another name that leads to this machine
  // doesn't.
  const std::string_view hostName = Split(host, ':')[0];
  if (request.has_header("Origin") || (hostName != "127.0.0.1" && hostName != "localhost")) {
    response.status = static_cast<int>(Status::Forbidden);
  } else if (request.has_header("Transfer-Encoding") || request.has_header("Content-Encoding") ||
             (request.method != "GET" && !request.has_header("Content-Length"))) {
    response.status = static_cast<int>(Status::BadRequest);
  } else {
    return httplib::Server::HandlerResponse::Unhandled;
  }
  return httplib::Server::HandlerResponse::Handled;
}

// The whole of the header's one value, NULs included.
std::string TokenOf(const Request& request) {
  constexpr std::string_view kScheme = "Bearer ";
  const auto [first, last] = request.headers.equal_range("Authorization");
  // No header, two of them or another scheme all give an empty token, so no choice is made between
  // rival headers.
  if (first == last || std::next(first) != last || !first->second.starts_with(kScheme)) return "";
  return first->second.substr(kScheme.size());
}

std::string RankingIdOf(const Request& request) {
  std::string userId = request.get_param_value("userId");
  Require(!userId.empty(), Status::BadRequest, "bad userId");
  return userId;
}

}  // namespace

class StandIn::Server {
 public:
  explicit Server(const Options& options)
      : root(options.isPrivate ? "/" + RandomToken() + "/" : "/"), database(options.file) {
    // One transaction for the whole setup, so a failure partway leaves no half-made set of tables.
    database.Transact([&] {
      accounts.emplace(database, options.isPrivate, options.userIdSeed);
      records.emplace(database);
      ranking.emplace(database, options.unixSeconds);
    });
    http.set_payload_max_length(kMaxRequestBytes).set_pre_routing_handler(Screen);
    http.Post(Pattern(kAuthPath, "(\\w+)"), Serve(&Server::OnAuth));
    // The bound is part of the route: a longer path matches nothing.
    http.Get(Pattern(kDatabasePath, "(.{1,512})"), Serve(&Server::OnRead));
    http.Put(Pattern(kDatabasePath, "(.{1,512})"), Serve(&Server::OnWrite));
    http.Get(Pattern(kRankingPath, "prodCheckDateChange"), Serve(&Server::OnCheckDateChange));
    http.Post(Pattern(kRankingPath, "prodUpdateUserInfo"), Serve(&Server::OnUpdateUserInfo));
    http.Get(Pattern(kRankingPath, "prodGetRanking"), Serve(&Server::OnGetRanking));
    // Comes last because requests may arrive from here on, and they need the routes and all three
    // services.
    serving.emplace(http, options.port);
  }

  // Requests that are stalled would hold up the server's end.
  ~Server() { faults.Replace(Json::parse(R"([{"kind": "error"}])")); }

  std::string Address(std::string_view path) const { return fmt::format("{}{}{}", serving->Address(), root, path); }

  void Seed(const Json& seed) {
    const std::lock_guard lock(databaseMutex);
    database.Transact([&] {
      for (const Json& rival : Member(seed, "rivals")) {
        // Defaults that the rival's own members then overwrite. {"name": "Rook", "score": 900}
        // becomes "rival Rook" with level 1 and power 0. The score has no default, and a rival
        // without one undoes the whole seed.
        Json entry{{"userId", "rival " + TextMember(rival, "name")}, {"flagId", "0"}, {"power", 0}, {"lv", 1}};
        entry["RankingScores"] = Json::array();
        entry.update(rival);
        ranking->Update(entry, rival.value("dayOffset", 0));
      }
      for (const auto& [player, reason] : Member(seed, "bans").items()) ranking->Ban(player, reason);
      if (const Json& record = Member(seed, "localRecord"); !record.is_null()) {
        const std::string user = accounts->LocalUser();
        // The path is built from the user's own id because `Write` checks the owner here as well.
        records->Write(user, "users/" + user, DumpJson(record));
      }
    });
    // Follows the commit, so a mistake in the rivals or bans leaves the earlier faults in force.
    faults.Replace(Member(seed, "faults"));
  }

 private:
  using Handler = std::string (Server::*)(const Request&);

  std::string Pattern(std::string_view service, std::string_view rest) const {
    return fmt::format("{}{}{}", root, service, rest);
  }

  // One request at a time, and each all or nothing.
  httplib::Server::Handler Serve(Handler handler) {
    return [this, handler](const Request& request, Response& response) {
      // Cuts `root` down to its last slash: "/abc/ranking/x" is matched as "/ranking/x", so a
      // fault's path can't hit the random part. A stall waits here, before the lock is taken, and
      // so doesn't block other requests.
      const std::optional<FaultKind> fault = faults.Meet(std::string_view(request.target).substr(root.size() - 1));
      if (fault == FaultKind::rubbish) return response.set_content("<html>Welcome!", "text/html");
      std::string answer;
      try {
        if (fault) throw std::runtime_error("a fault that was ordered");
        const std::lock_guard lock(databaseMutex);
        database.Transact([&] { answer = (this->*handler)(request); });
      } catch (const std::exception& error) {
        const auto* refusal = dynamic_cast<const Refusal*>(&error);
        // A `Refusal` brings its own status, such as 409 for a conflict; any other exception, an
        // ordered fault included, answers 500.
        response.status = refusal ? static_cast<int>(refusal->status) : kServerError;
        answer = DumpJson({{"error", error.what()}});
      }
      response.set_content(answer, "application/json");
    };
  }

  std::string OnAuth(const Request& request) {
    return DumpJson(accounts->Call(request.matches.str(1), RequireObject(request.body), TokenOf(request)));
  }

  std::string OnRead(const Request& request) {
    return records->Read(accounts->UserOf(TokenOf(request)), request.matches.str(1));
  }

  std::string OnWrite(const Request& request) {
    records->Write(accounts->UserOf(TokenOf(request)), request.matches.str(1), request.body);
    return "{}";
  }

  // The sender of a ranking request is the user of its token, and a ranking id is theirs who first used it.
  void RequireRanker(const Request& request, const std::string& rankingId) {
    // Both callers answer a GET, so merely asking with a new id claims it, unless a later check
    // throws and the transaction takes the claim back.
    ranking->Claim(rankingId, accounts->UserOf(TokenOf(request)));
  }

  std::string OnCheckDateChange(const Request& request) {
    const std::string rankingId = RankingIdOf(request);
    RequireRanker(request, rankingId);
    return DumpJson(ranking->CheckDateChange(rankingId));
  }

  std::string OnUpdateUserInfo(const Request& request) {
    const std::string sender = accounts->UserOf(TokenOf(request));
    const Json entry = RequireObject(request.body);
    // The id claimed is the one in the body, under which `Update` stores the entry.
    ranking->Claim(RequireText(entry, "userId"), sender);
    ranking->Update(entry);
    return "{}";
  }

  std::string OnGetRanking(const Request& request) {
    const std::string rankingId = RankingIdOf(request);
    RequireRanker(request, rankingId);
    const std::string order = request.get_param_value("order");
    const std::optional<int> dayOffset = ParseNumber<int>(request.get_param_value("dayOffset"));
    Require(order == "asc" || order == "desc", Status::BadRequest, "bad order");
    // An empty optional compares as less than any number, so this refuses a missing or unreadable
    // offset as well as -1, and the dereference below relies on it.
    Require(dayOffset >= 0, Status::BadRequest, "bad dayOffset");
    return DumpJson(ranking->List(rankingId, order == "asc", *dayOffset));
  }

  const std::string root;
  std::mutex databaseMutex;
  Database database;
  // Optional, as are the next two, because they are built inside the transaction, after `database`
  // is open.
  std::optional<Accounts> accounts;
  std::optional<Records> records;
  std::optional<Ranking> ranking;
  Faults faults;
  GuardedServer http;
  // Declared last and so destroyed first, while all that the handlers use still exists.
  std::optional<LoopbackServer> serving;
};

StandIn::StandIn(const Options& options) : server(std::make_unique<Server>(options)) {}

StandIn::~StandIn() = default;

std::string StandIn::Address(std::string_view path) const { return server->Address(path); }

// Text that holds no JSON object is refused before the lock is taken or anything is changed.
void StandIn::Seed(std::string_view json) { server->Seed(RequireObject(json)); }

}  // namespace ilyra::stand_in
