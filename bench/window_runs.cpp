/*
 * Measures a window run from both sides of a process boundary. `RunWindow` starts a program with
 * its standard output on a pipe, collects what it prints until it ends and parses the line of
 * figures. `GameWindowChild` is such a program's body: it plays the game in a window while a
 * second thread watches, then prints that line.
 */
#include "window_runs.h"

#include <fmt/core.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdio>
#include <sstream>
#include <thread>

#include "game/startup/game.h"
#include "platform/common/temporary_folder.h"
#include "platform/desktop/main_loop.h"
#include "process_memory.h"

extern char** environ;

namespace ilyra::bench {
namespace {

namespace fs = std::filesystem;

}  // namespace

WindowFigures RunWindow(const fs::path& program, std::vector<std::string> arguments, const WindowTimes& times) {
  WindowFigures figures;
  arguments.insert(arguments.begin(), program.string());
  // The start time is taken just before the spawn, so the child's first frame time includes the
  // start of its process.
  arguments.insert(arguments.end(),
                   {"--started", std::to_string(MonotonicNanoseconds()), "--active",
                    fmt::format("{}", times.activeSeconds), "--minimised", fmt::format("{}", times.minimisedSeconds)});
  std::vector<char*> argv;
  argv.reserve(arguments.size() + 1);
  // The pointers lead into the strings of `arguments`, which must not change until the spawn is
  // done.
  for (std::string& argument : arguments) argv.push_back(argument.data());
  argv.push_back(nullptr);

  int output[2];
  if (pipe(output) != 0) return {.failure = "no pipe"};
  posix_spawn_file_actions_t actions;
  posix_spawn_file_actions_init(&actions);
  posix_spawn_file_actions_adddup2(&actions, output[1], STDOUT_FILENO);
  posix_spawn_file_actions_addclose(&actions, output[0]);
  pid_t child = 0;
  const int failed = posix_spawn(&child, argv[0], &actions, nullptr, argv.data(), environ);
  posix_spawn_file_actions_destroy(&actions);
  // The parent must give up its writing end, or the reading below would never come to an end.
  close(output[1]);
  if (failed != 0) {
    close(output[0]);
    return {.failure = program.string() + " could not be started"};
  }
  std::string printed;
  char buffer[4096];
  // Read to the end before waiting: a child that filled the pipe would otherwise block, and the
  // wait with it.
  for (ssize_t count; (count = read(output[0], buffer, sizeof buffer)) > 0;) printed.append(buffer, count);
  close(output[0]);
  int status = 0;
  waitpid(child, &status, 0);

  std::istringstream lines(printed);
  for (std::string line; std::getline(lines, line);) {
    // Other output is skipped. If several lines match, the last one counts.
    if (!line.starts_with("figures ")) continue;
    std::istringstream values(line.substr(8));
    int movie = 0;
    values >> figures.firstFrameMs >> movie >> figures.peakMiB >> figures.minimisedCpuPercent;
    figures.movieLoadedAtFirstFrame = movie != 0;
    figures.ok = static_cast<bool>(values);
  }
  if (!figures.ok) figures.failure = fmt::format("{} printed no figures (status {})", program.string(), status);
  return figures;
}

int GameWindowChild(int64_t startedNanoseconds, const fs::path& save, const WindowTimes& times) {
  // Declared first, so that the folder outlives the game and the host that use it.
  const TemporaryFolder data;
  if (!save.empty()) fs::copy_file(save, data.path() / "game.sav");
  WindowFigures figures;
  const auto sinceStart = [&] { return static_cast<double>(MonotonicNanoseconds() - startedNanoseconds) / 1e6; };
  {
    const double atMain = sinceStart();
    DesktopHost desktop({.contentFolders = {GameContentFolder()}, .dataFolder = data.path()});
    const double withHost = sinceStart();
    Host host = desktop.host();
    Game game(host, /*seed=*/1);
    const double withGame = sinceStart();
    MainLoop loop(desktop, game.engine());
    bool isFirst = true;
    loop.onPresented = [&] {
      if (!std::exchange(isFirst, false)) return;
      figures.firstFrameMs = sinceStart();
      figures.movieLoadedAtFirstFrame = AreMovieLibrariesLoaded();
      std::fprintf(stderr, "first frame: main at %.1f ms, host made by %.1f, game by %.1f, frame presented at %.1f\n",
                   atMain, withHost, withGame, figures.firstFrameMs);
    };
    // Declared last, so it is joined first when the scope ends, while the rest still exists. Its
    // figures are therefore complete before they are printed, even if the loop ends early.
    std::jthread watcher([&] { WatchWindow(times, figures); });
    loop.Run();
  }
  figures.peakMiB = PeakResidentMiB();
  PrintWindowFigures(figures);
  return 0;
}

}  // namespace ilyra::bench
