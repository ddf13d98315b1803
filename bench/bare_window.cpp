// The yardstick of the window figures: a bare SDL window of the canvas's size with the game's kind of renderer, that
// clears and presents frames at 60 a second and sleeps on its events while minimised. It links SDL alone.
#include <SDL.h>

#include <CLI/CLI.hpp>
#include <cstdio>
#include <cstdlib>
#include <exception>
#include <thread>

#include "process_memory.h"
#include "window_figures.h"

namespace {

// The canvas's size, at which the game's window opens on a screen that has room for it.
constexpr int kWidth = 720, kHeight = 1280;

[[noreturn]] void Fail(const char* what) {
  std::fprintf(stderr, "%s: %s\n", what, SDL_GetError());
  std::exit(1);
}

}  // namespace

int main(int argc, char** argv) try {
  using namespace ilyra::bench;
  int64_t started = MonotonicNanoseconds();
  WindowTimes times;
  CLI::App app("A bare SDL window, measured as the game's is.");
  app.add_option("--started", started);
  app.add_option("--active", times.activeSeconds);
  app.add_option("--minimised", times.minimisedSeconds);
  CLI11_PARSE(app, argc, argv);

  WindowFigures figures;
  if (SDL_Init(SDL_INIT_VIDEO) != 0) Fail("No display");
  SDL_Window* window = SDL_CreateWindow("bare", SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, kWidth, kHeight,
                                        SDL_WINDOW_OPENGL | SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI);
  if (!window) Fail("No window");
  SDL_SetHint(SDL_HINT_RENDER_DRIVER, "opengl");
  SDL_SetHint(SDL_HINT_RENDER_BATCHING, "1");
  SDL_Renderer* renderer =
      SDL_CreateRenderer(window, -1, SDL_RENDERER_ACCELERATED | SDL_RENDERER_TARGETTEXTURE | SDL_RENDERER_PRESENTVSYNC);
  if (!renderer) Fail("No renderer");
  {
    std::jthread watcher([&] { WatchWindow(times, figures); });
    bool isFirst = true, isMinimised = false, isClosing = false;
    auto next = std::chrono::steady_clock::now();
    while (!isClosing) {
      SDL_Event event;
      if (isMinimised && SDL_WaitEventTimeout(&event, 250)) isClosing = event.type == SDL_QUIT;
      while (SDL_PollEvent(&event)) {
        if (event.type == SDL_QUIT) isClosing = true;
        if (event.type == SDL_WINDOWEVENT && event.window.event == SDL_WINDOWEVENT_MINIMIZED) isMinimised = true;
      }
      if (isMinimised || isClosing) continue;
      SDL_SetRenderDrawColor(renderer, 0, 0, 0, SDL_ALPHA_OPAQUE);
      SDL_RenderClear(renderer);
      SDL_RenderPresent(renderer);
      if (std::exchange(isFirst, false)) {
        figures.firstFrameMs = static_cast<double>(MonotonicNanoseconds() - started) / 1e6;
      }
      next = std::max(next + std::chrono::microseconds(16'667), std::chrono::steady_clock::now());
      std::this_thread::sleep_until(next);
    }
  }
  SDL_DestroyRenderer(renderer);
  SDL_DestroyWindow(window);
  SDL_Quit();
  figures.peakMiB = PeakResidentMiB();
  PrintWindowFigures(figures);
} catch (const std::exception& error) {
  std::fprintf(stderr, "%s\n", error.what());
  return 1;
}
