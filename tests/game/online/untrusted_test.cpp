/*
 * Runs the game against a local HTTPS ranking service whose self-signed certificate it has no
 * reason to accept, and checks that the refusal leaves both play and the save untouched. The
 * fixture starts the service on its own thread, hands its address to the game as the ranking URL,
 * and stops it after the game's fixture is gone.
 */
#include <fmt/format.h>
#include <gmock/gmock.h>
#include <httplib.h>

#include <cstdlib>
#include <thread>

#include "game/online/ranking/top/ranking_top_ui.h"
#include "online_fixture.h"
#include "platform/common/temporary_folder.h"

namespace ilyra {
namespace {

// A ranking service on loopback behind a certificate that nobody vouches for. It would answer every day check.
class UntrustedService {
 public:
  UntrustedService() {
    const std::string command = fmt::format(
        "openssl req -x509 -newkey ed25519 -nodes -subj /CN=test -addext subjectAltName=IP:127.0.0.1 -keyout '{}' "
        "-out '{}' 2>/dev/null",
        key, certificate);
    if (std::system(command.c_str()) != 0) throw std::runtime_error("openssl failed");
    server.emplace(certificate.c_str(), key.c_str());
    server->Get(".*", [](const httplib::Request&, httplib::Response& response) {
      response.set_content(R"({"isChange":true,"timestamp":"1799236800"})", "application/json");
    });
    port = server->bind_to_any_port("127.0.0.1");
    thread = std::thread([this] { server->listen_after_bind(); });
    while (!server->is_running()) std::this_thread::yield();
  }
  ~UntrustedService() {
    // The thread sits in listen_after_bind until the server is stopped, so joining first would
    // wait forever.
    server->stop();
    thread.join();
  }

  std::string Address() const { return fmt::format("https://127.0.0.1:{}/", port); }

 private:
  // Members are built in this order: both paths below need the folder, which also outlives the
  // server that was given files in it.
  TemporaryFolder folder;
  const std::string key = folder.path() / "key.pem";
  const std::string certificate = folder.path() / "certificate.pem";
  std::optional<httplib::SSLServer> server;
  int port = 0;
  std::thread thread;
};

// The service comes first, so that the game can be given its address.
struct UntrustedServiceFirst {
  UntrustedService service;
};

class UntrustedServices : public UntrustedServiceFirst, public OnlineTest {
 protected:
  UntrustedServices() : OnlineTest("{}", {{"rankingUrl", service.Address()}}) {}
};

TEST_F(UntrustedServices, TheRankingIsNotBelievedAndTheGameGoesOn) {
  log.Allow("DayChangeCheck fail.");
  log.Allow("isNetworkError=True");
  JoinRanking();
  // Asked for before the snapshot, so that anything this call stores is in both saves compared.
  IlyraPlayerData::GetRankingUniqueID();
  const std::string before = *IlyraPlayerData::SaveToStorage(false);
  OpenRanking();
  Play("until text \"The ranking is out of reach\" 120\nwait 0.5\ntap \"btn_yes\"\nwait 0.5");
  EXPECT_FALSE(UIManager::instance().FindOpen<RankingTopUI>());
  EXPECT_EQ(*IlyraPlayerData::SaveToStorage(false), before);
}

}  // namespace
}  // namespace ilyra
