#include <CLI/CLI.hpp>
#include <csignal>
#include <cstdio>
#include <iostream>
#include <optional>

#include "game/startup/game.h"
#include "platform/graphics/sdl.h"
#include "play/driver.h"

namespace ilyra::play {
namespace {

enum ExitStatus { kPlayed = 0, kStepFailed = 1, kBadUsage = 2 };

// The start of the year 9000; ticks have room for little more.
constexpr int64_t kLatestClock = 221'845'392'000;

Script ReadScript(const std::string& file) {
  if (file != "-") return LoadScript(file);
  return ParseScript(std::string(std::istreambuf_iterator(std::cin), {}), "stdin");
}

ExitStatus Play(const Script& script, const HeadlessOptions& options, uint64_t seed) {
  Transcript transcript([](std::string_view line) { fmt::print("{}\n", line); });
  HeadlessHost headless(options);
  headless.recorder.listener = [&](std::string_view line) { transcript.Add('H', line); };
  // A relaunch has chance of its own, as a new start of the game would.
  std::optional<Game> game;
  uint64_t launches = 0;
  const auto launch = [&]() -> Engine& { return game.emplace(headless.host(), seed + launches++).engine(); };
  Player player(headless, launch(), launch);

  ExitStatus status = kPlayed;
  try {
    Driver(player, transcript, seed).Run(script);
  } catch (const StepFailure& failure) {
    fmt::print(stderr, "{}\n", failure.what());
    status = kStepFailed;
  }
  player.Quit();
  return status;
}

ExitStatus Main(int argc, char** argv) {
  HeadlessOptions options;
  auto& [contentFolders, dataFolder, configFile] = options.locations;
  uint64_t seed = 1;
  std::string scriptFile;

  CLI::App app("Plays the game by a script, without a window and as fast as it can. See docs/testing.md.");
  app.option_defaults()->multi_option_policy(CLI::MultiOptionPolicy::TakeLast);
  app.add_option("--content", contentFolders, "A folder to lay over the game's content; later over earlier")
      ->allow_extra_args(false)
      ->take_all();
  app.add_option("--data", dataFolder, "The data folder (default: a temporary one)");
  app.add_option("--config", configFile, "The configuration file");
  app.add_option("--seed", seed, "Of the game's and the monkey's chance")->capture_default_str();
  app.add_option("--clock", options.unixSeconds, "The UTC time at the start, in Unix seconds")
      ->check(CLI::Range(int64_t{0}, kLatestClock))
      ->capture_default_str();
  app.add_option("--locale", options.locale, "The system's language and region")->capture_default_str();
  app.add_option("script", scriptFile, "The script, or - for standard input")->required();

  try {
    app.parse(argc, argv);
    contentFolders.insert(contentFolders.begin(), GameContentFolder());
    options.seed = seed;
    return Play(ReadScript(scriptFile), options, seed);
  } catch (const CLI::ParseError& error) {
    return app.exit(error) == 0 ? kPlayed : kBadUsage;
  } catch (const ScriptError& error) {
    fmt::print(stderr, "{}\n", error.what());
  } catch (const StartupError& error) {
    fmt::print(stderr, "{}\n", error.what());
  }
  return kBadUsage;
}

}  // namespace
}  // namespace ilyra::play

int main(int argc, char** argv) {
  // By lines, so that a crash loses none and a failure is printed in its place among them.
  std::setvbuf(stdout, nullptr, _IOLBF, 0);
  // As in the game: a write past a limit on the size of files fails with EFBIG and goes the way of any failed write.
  std::signal(SIGXFSZ, SIG_IGN);
  ilyra::KeepTheGlDriversCacheOff();
  try {
    return ilyra::play::Main(argc, argv);
  } catch (const std::exception& error) {
    // Whatever went wrong, the run did not go through.
    std::fprintf(stderr, "ilyra-play: %s\n", error.what());
    return ilyra::play::kStepFailed;
  }
}
