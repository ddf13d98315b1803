#pragma once

#include <functional>

#include "engine/core/current.h"

namespace ilyra {

class DebugGui;
struct Host;

// What the game asks of the program that runs it.
class Application : public Current<Application> {
 public:
  explicit Application(Host& host) : host(host) {}

  // The game quits, in the orderly way, after this frame.
  static void Quit() { current().isQuitRequested = true; }
  static void SetTargetFrameRate(int framesPerSecond) { current().targetFrameRate = framesPerSecond; }
  // There is one level of quality; the value is only kept.
  static void SetQualityLevel(int level) { current().qualityLevel = level; }
  // For `Component::OnDebugGui`. The first call of a frame begins the controls' frame.
  static DebugGui& Gui();

  Host& host;
  bool isQuitRequested = false;
  // Asked when the player closes the program's window: false when the game asks the player first, and quits itself if
  // that is the answer. Unset, closing quits at once.
  std::function<bool()> mayClose;
  int targetFrameRate = 60;
  int qualityLevel = 0;
  bool isGuiInUse = false;
};

}  // namespace ilyra
