// The yardstick of the window figures: a bare SDL window of the canvas's size with the game's kind of renderer, that
// clears and presents frames at 60 a second and sleeps on its events while minimised.
#include <CLI/CLI.hpp>
#include <thread>

#include "platform/graphics/sdl.h"
#include "process_memory.h"
#include "window_figures.h"

int main(int argc, char** argv) {
  using namespace ilyra::bench;
  int64_t started = MonotonicNanoseconds();
  WindowTimes times;
  CLI::App app("A bare SDL window, measured as the game's is.");
  app.add_option("--started", started);
  app.add_option("--active", times.activeSeconds);
  app.add_option("--minimised", times.minimisedSeconds);
  CLI11_PARSE(app, argc, argv);

  WindowFigures figures;
  {
    const ilyra::SdlVideo video("x11");
    const ilyra::SdlWindow window(SDL_CreateWindow(
        "bare", SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, static_cast<int>(ilyra::kCanvasSize.x),
        static_cast<int>(ilyra::kCanvasSize.y), SDL_WINDOW_OPENGL | SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI));
    if (!window) ilyra::ThrowSdlError("No window");
    const ilyra::SdlRenderer renderer = ilyra::CreateOpenGlRenderer(window.get(), true);
    std::jthread watcher([&] { WatchWindow(times, figures); });
    bool isFirst = true, isMinimised = false, isClosing = false;
    auto next = std::chrono::steady_clock::now();
    while (!isClosing) {
      SDL_Event event;
      if (isMinimised && SDL_WaitEventTimeout(&event, 250)) {
        isClosing = event.type == SDL_QUIT;
      }
      while (SDL_PollEvent(&event)) {
        if (event.type == SDL_QUIT) isClosing = true;
        if (event.type == SDL_WINDOWEVENT && event.window.event == SDL_WINDOWEVENT_MINIMIZED) isMinimised = true;
      }
      if (isMinimised || isClosing) continue;
      SDL_SetRenderDrawColor(renderer.get(), 0, 0, 0, SDL_ALPHA_OPAQUE);
      SDL_RenderClear(renderer.get());
      SDL_RenderPresent(renderer.get());
      if (std::exchange(isFirst, false)) {
        figures.firstFrameMs = static_cast<double>(MonotonicNanoseconds() - started) / 1e6;
      }
      next = std::max(next + std::chrono::microseconds(16'667), std::chrono::steady_clock::now());
      std::this_thread::sleep_until(next);
    }
  }
  figures.peakMiB = PeakResidentMiB();
  PrintWindowFigures(figures);
}
