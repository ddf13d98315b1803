/*
 * Runs the web client and the bundle loader against real HTTP and HTTPS servers on the loopback
 * interface. Requests are worked on by background jobs, and their answers reach a test when the
 * main loop queue is run, so the fixture plays the main loop by hand. The bundle tests first pack
 * a few small assets into a temporary folder, then open its index, mount bundles by name and look
 * at which assets appear.
 */
#include <gmock/gmock.h>
#include <httplib.h>

#include <thread>

#include "platform/common/bundles/archive.h"
#include "platform/common/bundles/bundle_packer.h"
#include "platform/common/common_facilities.h"
#include "platform/common/temporary_folder.h"
#include "support/log_capture.h"

namespace ilyra {
namespace {

using namespace std::chrono_literals;
using testing::ElementsAre;
using testing::HasSubstr;

// Serves on a free loopback port for as long as it exists.
class Serving {
 public:
  // Binding yields the port before the thread listens, and members are initialised in the order of
  // their declaration, so port has to stay above thread. The constructor waits until the server
  // runs, so that the first request finds it listening.
  explicit Serving(httplib::Server& server)
      : server(server), port(server.bind_to_any_port("127.0.0.1")), thread([&server] { server.listen_after_bind(); }) {
    while (!server.is_running()) std::this_thread::yield();
  }
  ~Serving() {
    // The thread is inside the listening call until the server is stopped, so joining first would
    // hang.
    server.stop();
    thread.join();
  }

  std::string Address(std::string_view scheme) const { return fmt::format("{}://127.0.0.1:{}", scheme, port); }

 private:
  httplib::Server& server;
  int port;
  std::thread thread;
};

class Network : public testing::Test {
 protected:
  // Starts an operation, and runs frames until it has answered.
  template <class Answer>
  Answer Await(auto start) {
    // The callback writes into this local, which therefore has to outlive the operation: the loop
    // below doesn't return before the answer is there. An operation that never answers would keep
    // it running for good.
    std::optional<Answer> answer;
    start([&](const Answer& value) { answer = value; });
    EXPECT_FALSE(answer) << "answered within the call";
    while (!answer) RunFrame();
    return *answer;
  }
  void RunFrame() {
    // Settling comes first, so that what the finished jobs have posted is run in this same frame.
    jobs.Settle();
    queue.RunPosted();
  }
  WebResponse Send(const WebRequest& request) {
    return Await<WebResponse>([&](auto done) { web.Send(request, done); });
  }

  LogCapture log;
  MainLoopQueue queue;
  // The jobs post to the queue and the web client uses the jobs, so they are declared in this
  // order and destroyed in the reverse one.
  BackgroundJobs jobs{queue};
  CurlWeb web{jobs, ""};
};

TEST_F(Network, ARequestArrivesWholeAndEveryFailureIsToldApartFromAnAnswer) {
  httplib::Server server;
  server.Put("/echo", [](const auto& request, auto& answer) {
    answer.status = 409;
    answer.body = request.get_header_value("X-Name") + request.body;
  });
  server.Get("/long", [](const auto&, auto& answer) { answer.body.assign(101, 'x'); });
  server.Get("/slow", [](const auto&, auto&) { std::this_thread::sleep_for(300ms); });
  server.Get("/away", [](const auto&, auto& answer) { answer.set_redirect("/long"); });
  const Serving serving(server);
  const std::string base = serving.Address("http");

  // The length is given because the body holds a zero byte, at which a plain literal would end.
  // The header's "a" and the three bytes of the body come back as four. The status 409 is still an
  // answer, not a network error.
  const WebResponse echo = Send({"PUT", base + "/echo", {{"X-Name", "a"}}, std::string("b\0c", 3)});
  EXPECT_EQ(echo.status, 409);
  EXPECT_EQ(echo.body, std::string("ab\0c", 4));

  // The answer of /long is 101 bytes, one more than the 100 allowed, and /slow takes 300 ms
  // against a timeout of 50 ms. Plain HTTP to the loopback address is accepted as a first address
  // but not as the target of a redirect. Two hosts only look like loopback: in one the address is
  // the start of a longer name, in the other it is the user name before the @.
  const struct {
    WebRequest request;
    const char* error;
  } cases[] = {{{.url = base + "/long", .maxAnswerBytes = 100}, "too long"},
               {{.url = base + "/slow", .timeoutSeconds = 0.05f}, "Timeout"},
               {{.url = base + "/away"}, "Unsupported protocol"},
               {{.url = base + "/long", .headers = {{"A", "b\r\nC: d"}}}, "line break"},
               {{.url = "http://example.invalid/"}, "Only HTTPS"},
               {{.url = "http://127.0.0.1.example.invalid/"}, "Only HTTPS"},
               {{.url = "http://127.0.0.1@example.invalid/"}, "Only HTTPS"},
               {{.url = "file://localhost/etc/passwd"}, "Only HTTPS"}};
  for (const auto& c : cases) {
    const WebResponse answer = Send(c.request);
    EXPECT_TRUE(answer.IsNetworkError()) << c.request.url;
    EXPECT_THAT(answer.error, HasSubstr(c.error)) << c.request.url;
  }
}

TEST_F(Network, AfterSettlingAnswersComeInOneFrameInTheOrderOfTheirRequests) {
  httplib::Server server;
  server.Get("/slow", [](const auto&, auto&) { std::this_thread::sleep_for(50ms); });
  const Serving serving(server);
  std::vector<int> statuses;
  // The second request can be answered while the first still sleeps, yet its 404 has to come after
  // the 200.
  for (const char* path : {"/slow", "/missing"}) {
    web.Send({.url = serving.Address("http") + path},
             [&](const WebResponse& answer) { statuses.push_back(answer.status); });
  }
  RunFrame();
  EXPECT_THAT(statuses, ElementsAre(200, 404));
}

class PackedContent : public Network {
 protected:
  PackedContent() {
    LayeredAssets content({});
    // The bag uses the window, and the window names the sheet and the bag again, so the references
    // form a circle. None of them names the tune.
    content.Mount("all", {File("UI/bag.xml", R"(<Object use="Widgets/window"/>)"),
                          File("Widgets/window.xml", R"(<Object params="icon=Art/sheet#star" back="UI/bag"/>)"),
                          File("Art/sheet.svg", "<svg/>"), File("BGM/home.ogg", "tune")});
    index = PackBundles(content, folder.path());
  }

  static AssetFile File(std::string name, const char* text) {
    return {std::move(name), std::make_shared<std::string>(text)};
  }
  bool Open(Bundles& from, const std::string& address) {
    return Await<bool>([&](auto done) { from.OpenIndex(address, done); });
  }
  bool Mount(Bundles& from, const std::string& name) {
    return Await<bool>([&](auto done) { from.Mount(name, done); });
  }
  // ReplaceFile gives something that counts as true when it fails, hence the ASSERT_FALSE.
  void Write(std::string_view name, std::string_view bytes) { ASSERT_FALSE(ReplaceFile(folder.path() / name, bytes)); }

  TemporaryFolder folder;
  BundleIndex index;
  LayeredAssets assets{{}};
  // Members are built before the constructor's body packs the content, so the folder is still
  // empty here; the index is there by the time a test calls Open.
  ZipBundles bundles{queue, jobs, web, assets, folder.path()};
};

TEST_F(PackedContent, ABundleBringsWhatItNamesAndWhatIsStillNeededStays) {
  ASSERT_TRUE(Open(bundles, bundles.LocalAddress()));
  EXPECT_FALSE(Mount(bundles, "nothing"));
  ASSERT_TRUE(Mount(bundles, "ui"));
  EXPECT_THAT(assets.List(), ElementsAre("Art/sheet", "UI/bag", "Widgets/window"));
  EXPECT_EQ(*assets.Read("art/SHEET")->bytes, "<svg/>");

  // The sheet came with ui and is now asked for by itself as well, so unmounting ui takes away the
  // bag and the window but not the sheet.
  ASSERT_TRUE(Mount(bundles, "art"));
  bundles.Unmount("ui");
  EXPECT_THAT(assets.List(), ElementsAre("Art/sheet"));
}

TEST_F(PackedContent, ABundleThatWasTamperedWithIsRefusedWithAllThatDependsOnIt) {
  const std::string stray = Zip({File("Table/mob.json", "[]")});
  // The index is made to agree with the stray archive, so size and hash match and only the folder
  // of its content is left to object to. The art archive below is changed without its index entry,
  // so there the match itself fails.
  index.bundles["bgm"] = {stray.size(), Sha256(stray)};
  Write("bgm.zip", stray);
  Write("art.zip", Zip({File("Art/sheet.svg", "other")}));
  Write("index.json", index.ToText());
  ASSERT_TRUE(Open(bundles, folder.path()));

  EXPECT_FALSE(Mount(bundles, "ui"));
  EXPECT_TRUE(log.TakeError("art is refused: it does not match"));
  EXPECT_FALSE(Mount(bundles, "bgm"));
  EXPECT_TRUE(log.TakeError("outside its folder"));
  EXPECT_THAT(assets.List(), ElementsAre());

  // A bundle name that climbs out of the folder condemns the whole index, not just its entry.
  Write("index.json", R"({"../up": {"size": 1, "sha256": "", "dependencies": []}})");
  EXPECT_FALSE(Open(bundles, folder.path()));
  EXPECT_TRUE(log.TakeError("damaged"));
}

TEST_F(PackedContent, BundlesAreDownloadedOnlyFromAServerWhoseCertificateIsTrusted) {
  const std::string key = folder.path() / "key.pem", certificate = folder.path() / "certificate.pem";
  // The certificate is signed by itself and made out to the IP address, because the client
  // connects by address and not by name.
  const std::string command = fmt::format(
      "openssl req -x509 -newkey ed25519 -nodes -subj /CN=test -addext subjectAltName=IP:127.0.0.1 -keyout '{}' -out "
      "'{}'",
      key, certificate);
  ASSERT_EQ(std::system(command.c_str()), 0);
  httplib::SSLServer server(certificate.c_str(), key.c_str());
  server.set_mount_point("/", folder.path());
  const Serving serving(server);

  EXPECT_FALSE(Open(bundles, serving.Address("https")));
  EXPECT_TRUE(log.TakeError("certificate"));

  // Here the server's own certificate is given as the one to trust, and the same download
  // succeeds.
  CurlWeb trustingWeb(jobs, certificate);
  ZipBundles remote(queue, jobs, trustingWeb, assets, "");
  ASSERT_TRUE(Open(remote, serving.Address("https")));
  ASSERT_TRUE(Mount(remote, "bgm"));
  EXPECT_EQ(*assets.Read("BGM/home")->bytes, "tune");
}

}  // namespace
}  // namespace ilyra
