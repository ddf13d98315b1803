#include <fmt/core.h>

#include <CLI/CLI.hpp>
#include <csignal>
#include <cstdio>
#include <ctime>

#include "platform/common/file_operations.h"
#include "tools/services/stand_in.h"

int main(int argc, char** argv) {
  using namespace ilyra::stand_in;
  // Like the game's own, it serves below an address that only the configuration tells.
  Options options{.file = "services.db", .unixSeconds = [] { return std::time(nullptr); }, .isPrivate = true};
  std::filesystem::path seedFile;
  std::filesystem::path configFile = "services.json";
  CLI::App app(
      "Serves the cloud save and the ranking on loopback, and prints the configuration that leads to them and writes "
      "it "
      "to a file that only this user can read.");
  app.add_option("--file", options.file, "The SQLite file")->capture_default_str();
  app.add_option("--config", configFile, "Where to write the configuration")->capture_default_str();
  app.add_option("--port", options.port, "The port (default: a free one)")->check(CLI::Range(0, 65535));
  app.add_option("--seed", seedFile, "A JSON file of rivals, bans and faults")->check(CLI::ExistingFile);
  CLI11_PARSE(app, argc, argv);

  // Blocked before the server's threads start, so that they all leave these signals to this one.
  sigset_t endSignals;
  sigemptyset(&endSignals);
  sigaddset(&endSignals, SIGINT);
  sigaddset(&endSignals, SIGTERM);
  pthread_sigmask(SIG_BLOCK, &endSignals, nullptr);

  // A write past a limit on the size of files fails with EFBIG and is reported, rather than ending the program.
  std::signal(SIGXFSZ, SIG_IGN);
  try {
    StandIn standIn(options);
    if (!seedFile.empty()) standIn.Seed(ilyra::ReadFile(seedFile).value_or(""));
    const std::string config =
        fmt::format("{{\"cloudAuthUrl\": \"{}\", \"cloudDatabaseUrl\": \"{}\", \"rankingUrl\": \"{}\"}}\n",
                    standIn.Address(kAuthPath), standIn.Address(kDatabasePath), standIn.Address(kRankingPath));
    if (const std::error_code error = ilyra::ReplaceFile(configFile, config)) {
      throw std::runtime_error(fmt::format("Can't write {}: {}", configFile.string(), error.message()));
    }
    fmt::print("{}", config);
    std::fflush(stdout);
    int received = 0;
    sigwait(&endSignals, &received);
  } catch (const std::exception& error) {
    // Unlike `fmt::print`, this doesn't throw when standard error can't be written either.
    std::fprintf(stderr, "%s\n", error.what());
    return 1;
  }
}
