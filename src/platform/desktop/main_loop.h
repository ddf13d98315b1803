#pragma once

#include <chrono>
#include <functional>

#include "engine/render/draw_list.h"
#include "engine/scene/engine.h"
#include "platform/desktop/desktop_host.h"
#include "platform/desktop/input_translator.h"

namespace ilyra {

// Runs the game in the window. While the window is minimised the game is paused, and the loop sleeps.
class MainLoop {
 public:
  MainLoop(DesktopHost& desktop, Engine& engine) : desktop(desktop), engine(engine) {}

  // Until the game asks to quit, the window is closed, or SIGINT or SIGTERM comes; then it quits the game in order.
  void Run();

  // Called after each frame has been handed to the display.
  std::function<void()> onPresented;

 private:
  using FrameClock = std::chrono::steady_clock;

  void Handle(const SDL_Event& event);
  void SetPaused(bool paused);
  void RunFrame();
  void WaitForNextFrame();

  DesktopHost& desktop;
  Engine& engine;
  InputTranslator translator{desktop.window, engine.input()};
  DrawList drawList;
  bool isClosing = false;
  FrameClock::time_point lastFrame = FrameClock::now();
  FrameClock::time_point nextFrame = lastFrame;
};

}  // namespace ilyra
