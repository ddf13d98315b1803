#include <CLI/CLI.hpp>
#include <csignal>
#include <cstdio>
#include <random>

#include "engine/core/log.h"
#include "game/startup/game.h"
#include "platform/desktop/main_loop.h"
#include "platform/desktop/window.h"
#include "platform/graphics/sdl.h"

namespace ilyra {
namespace {

constexpr int kCannotRun = 1;
constexpr int kBadUsage = 2;

void PrintLogLine(LogKind kind, std::string_view message) {
  const char mark = kind == LogKind::Error ? 'E' : kind == LogKind::Warning ? 'W' : 'I';
  // Unlike `fmt::print`, this doesn't throw when nobody is listening.
  std::fputs(fmt::format("{} {}\n", mark, message).c_str(), stderr);
}

void Play(Locations locations) {
  locations.contentFolders.insert(locations.contentFolders.begin(), GameContentFolder());
  if (locations.dataFolder.empty()) locations.dataFolder = DefaultDataFolder();

  // A terminal or a socket that has gone away is no reason to end without saving. Nor is a limit on the size of files:
  // a write past it fails with EFBIG like any other, and the player is told.
  std::signal(SIGPIPE, SIG_IGN);
  std::signal(SIGXFSZ, SIG_IGN);
  const LogListener logToTerminal(PrintLogLine);
  DesktopHost desktop(locations);
  Host host = desktop.host();
  Game game(host, std::random_device()());
  MainLoop(desktop, game.engine()).Run();
}

}  // namespace
}  // namespace ilyra

int main(int argc, char** argv) {
  ilyra::KeepTheGlDriversCacheOff();
  ilyra::Locations locations;
  CLI::App app("Ilyra, a tap-battle role-playing game");
  app.add_option("--content", locations.contentFolders, "A folder that lies over the game's content; may be repeated")
      ->type_name("DIR");
  app.add_option("--data", locations.dataFolder, "Where the game saves (default: $XDG_DATA_HOME/ilyra)")
      ->type_name("DIR");
  app.add_option("--config", locations.configFile, "A JSON file with the addresses of outside services")
      ->type_name("FILE");
  try {
    app.parse(argc, argv);
    ilyra::Play(std::move(locations));
    return 0;
  } catch (const CLI::ParseError& error) {
    return app.exit(error) == 0 ? 0 : ilyra::kBadUsage;
  } catch (const ilyra::StartupError& error) {
    std::fprintf(stderr, "ilyra: %s\n", error.what());
    ilyra::ShowStartupFailure(error.what());
    return ilyra::kCannotRun;
  } catch (const std::exception& error) {
    std::fprintf(stderr, "ilyra: %s\n", error.what());
    return ilyra::kCannotRun;
  }
}
