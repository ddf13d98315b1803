#pragma once

#include <SDL_events.h>

#include "engine/ui/input.h"
#include "platform/desktop/window.h"

namespace ilyra {

// Turns the mouse, fingers and keys into the game's input. The left button is pointer 0, fingers count from 1, and
// Escape is the back key.
class InputTranslator {
 public:
  InputTranslator(const Window& window, Input& input) : window(window), input(input) {}

  // Other events are ignored.
  void Translate(const SDL_Event& event);

 private:
  void TranslateButton(const SDL_MouseButtonEvent& event);
  void TranslateFinger(const SDL_TouchFingerEvent& event);
  void TranslateKey(const SDL_KeyboardEvent& event);
  void Paste();

  const Window& window;
  Input& input;
};

}  // namespace ilyra
