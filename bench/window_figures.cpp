/*
 * Takes and prints the figures of a run in a real window. `WatchWindow` sleeps through the run
 * beside the event loop and steers that loop only by pushing SDL events, so it needs a thread of
 * its own.
 */
#include "window_figures.h"

#include <SDL.h>

#include <chrono>
#include <cstdio>
#include <ctime>
#include <fstream>
#include <thread>

#include "process_memory.h"

namespace ilyra::bench {
namespace {

void SleepSeconds(double seconds) { std::this_thread::sleep_for(std::chrono::duration<double>(seconds)); }

// Only tells the event loop of a change; the window itself is left as it is.
void PushWindowEvent(SDL_WindowEventID change) {
  SDL_Event event{};
  event.type = SDL_WINDOWEVENT;
  event.window.event = change;
  SDL_PushEvent(&event);
}

}  // namespace

int64_t MonotonicNanoseconds() {
  timespec now{};
  clock_gettime(CLOCK_MONOTONIC, &now);
  return static_cast<int64_t>(now.tv_sec) * 1'000'000'000 + now.tv_nsec;
}

bool AreMovieLibrariesLoaded() {
  std::ifstream maps("/proc/self/maps");
  for (std::string line; std::getline(maps, line);) {
    if (line.find("libavcodec") != std::string::npos || line.find("ilyra-movie") != std::string::npos) return true;
  }
  return false;
}

void PrintWindowFigures(const WindowFigures& figures) {
  // `RunWindow` reads the values in this order, so both must change together.
  std::printf("figures %.3f %d %.3f %.5f\n", figures.firstFrameMs, figures.movieLoadedAtFirstFrame ? 1 : 0,
              figures.peakMiB, figures.minimisedCpuPercent);
  std::fflush(stdout);
}

void WatchWindow(const WindowTimes& times, WindowFigures& figures) {
  SleepSeconds(times.activeSeconds);
  PushWindowEvent(SDL_WINDOWEVENT_MINIMIZED);
  // What the last frames left to do is not the minimised window's.
  SleepSeconds(0.5);
  const double before = ProcessorSeconds();
  SleepSeconds(times.minimisedSeconds);
  // Adds up all threads, so it can pass 100. 0.1 s of work in 5 s gives 2.
  figures.minimisedCpuPercent = (ProcessorSeconds() - before) / times.minimisedSeconds * 100;
  SDL_Event quit{};
  quit.type = SDL_QUIT;
  SDL_PushEvent(&quit);
}

}  // namespace ilyra::bench
