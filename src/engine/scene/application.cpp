/*
 * Gives engine code its way to the host of the current application.
 */
#include "engine/scene/application.h"

#include "engine/core/time.h"
#include "engine/host/debug_gui.h"
#include "engine/host/host.h"
#include "engine/ui/input.h"

namespace ilyra {

Host& host() { return Application::current().host; }

DebugGui& Application::Gui() {
  DebugGui& gui = current().host.debugGui;
  // The flag's old value tells the first call; it must be cleared before another frame can begin.
  if (!std::exchange(current().isGuiInUse, true)) {
    gui.BeginFrame(Time::unscaledDeltaTime(), Input::PointerPosition(), Input::IsPointerHeld(), Input::TypedText());
  }
  return gui;
}

}  // namespace ilyra
