#include "platform/desktop/main_loop.h"

#include <thread>

namespace ilyra {
namespace {

// A signal that another thread takes doesn't wake the wait for events, so a paused game looks up now and then.
constexpr int kPausedWaitMilliseconds = 250;
// A stall, such as the computer's sleep, counts as no more than this.
constexpr float kLongestFrameSeconds = 1.0f / 3;
// For movies, and for a game that has named no rate.
constexpr int kDefaultFrameRate = 60;

bool SkipsMovie(const SDL_Event& event) {
  return event.type == SDL_MOUSEBUTTONDOWN || event.type == SDL_FINGERDOWN ||
         (event.type == SDL_KEYDOWN && event.key.keysym.sym == SDLK_ESCAPE);
}

}  // namespace

void MainLoop::Run() {
  while (!isClosing && !engine.IsQuitRequested()) {
    SDL_Event event;
    if (engine.IsPaused() && SDL_WaitEventTimeout(&event, kPausedWaitMilliseconds)) Handle(event);
    while (SDL_PollEvent(&event)) Handle(event);
    if (isClosing || engine.IsPaused()) continue;
    RunFrame();
    WaitForNextFrame();
  }
  engine.Quit();
}

void MainLoop::Handle(const SDL_Event& event) {
  if (event.type == SDL_QUIT) {
    isClosing = true;
  } else if (event.type == SDL_WINDOWEVENT) {
    const int change = event.window.event;
    if (change == SDL_WINDOWEVENT_CLOSE && engine.AskToClose()) {
      isClosing = true;
    } else if (change == SDL_WINDOWEVENT_CLOSE) {
      // The game has a question for the player, who must be able to see it.
      SDL_RestoreWindow(SDL_RenderGetWindow(desktop.window.renderer()));
      SetPaused(false);
    }
    if (change == SDL_WINDOWEVENT_MINIMIZED || change == SDL_WINDOWEVENT_HIDDEN) SetPaused(true);
    if (change == SDL_WINDOWEVENT_RESTORED || change == SDL_WINDOWEVENT_SHOWN || change == SDL_WINDOWEVENT_MAXIMIZED) {
      SetPaused(false);
    }
  } else if (desktop.movie.IsPlaying() && SkipsMovie(event)) {
    desktop.movie.Stop();
  } else {
    translator.Translate(event);
  }
}

void MainLoop::SetPaused(bool paused) {
  if (paused == engine.IsPaused()) return;
  engine.SetPaused(paused);
  desktop.movie.SetPaused(paused);
  desktop.audio.SetPaused(paused || desktop.movie.IsPlaying());
  lastFrame = FrameClock::now();
}

void MainLoop::RunFrame() {
  const FrameClock::time_point now = FrameClock::now();
  const float elapsed = std::chrono::duration<float>(now - std::exchange(lastFrame, now)).count();
  const float seconds = std::min(elapsed, kLongestFrameSeconds);
  const PixelSize output = desktop.window.SizeInPixels();

  desktop.audio.SetPaused(desktop.movie.IsPlaying());
  if (desktop.movie.IsPlaying()) {
    desktop.movie.Advance(elapsed);
    desktop.movie.Draw(output);
  } else {
    desktop.renderer.SetOutputSize(output);
    engine.Step(seconds);
    engine.Draw(drawList);
    desktop.renderer.Draw(drawList);
  }
  SDL_RenderPresent(desktop.window.renderer());
  desktop.ShowIcon();
  if (onPresented) onPresented();
}

void MainLoop::WaitForNextFrame() {
  const int wanted = engine.targetFrameRate();
  const int rate = wanted > 0 && !desktop.movie.IsPlaying() ? wanted : kDefaultFrameRate;
  // Time that has been lost is not made up for.
  nextFrame = std::max(nextFrame + FrameClock::duration(std::chrono::seconds(1)) / rate, FrameClock::now());
  std::this_thread::sleep_until(nextFrame);
}

}  // namespace ilyra
