/*
 * Sorts SDL's events by type and passes them on to `Input`, with mouse and finger positions turned
 * into canvas coordinates first. Written text comes from SDL's text events, while backspace, Enter
 * and pasting are made from key presses.
 */
#include "platform/desktop/input_translator.h"

namespace ilyra {

void InputTranslator::Translate(const SDL_Event& event) {
  switch (event.type) {
    case SDL_MOUSEBUTTONDOWN:
    case SDL_MOUSEBUTTONUP:
      return TranslateButton(event.button);
    case SDL_MOUSEMOTION:
      return input.PointerMove(window.ToCanvas({event.motion.x, event.motion.y}));
    case SDL_MOUSEWHEEL:
      return input.Wheel({event.wheel.preciseX, event.wheel.preciseY});
    case SDL_FINGERDOWN:
    case SDL_FINGERMOTION:
    case SDL_FINGERUP:
      return TranslateFinger(event.tfinger);
    case SDL_KEYDOWN:
      return TranslateKey(event.key);
    case SDL_TEXTINPUT:
      // The finished text takes the place of the composition, so that is cleared first.
      input.Compose("");
      return input.Type(event.text.text);
    case SDL_TEXTEDITING:
      return input.Compose(event.edit.text);
    case SDL_TEXTEDITING_EXT:
      input.Compose(event.editExt.text);
      // SDL leaves the text of this event to its receiver to free.
      return SDL_free(event.editExt.text);
    default:
      return;
  }
}

void InputTranslator::TranslateButton(const SDL_MouseButtonEvent& event) {
  if (event.button != SDL_BUTTON_LEFT) return;
  const Vec2 position = window.ToCanvas({event.x, event.y});
  // A release counts anywhere, so that a press begun on the canvas ends even when let go outside
  // it.
  if (event.state == SDL_RELEASED) {
    input.PointerUp(position);
  } else if (kCanvasRect.Contains(position)) {
    input.PointerDown(position);
  }
}

void InputTranslator::TranslateFinger(const SDL_TouchFingerEvent& event) {
  // A touchpad reports fingers too, but moves the mouse with them.
  if (SDL_GetTouchDeviceType(event.touchId) != SDL_TOUCH_DEVICE_DIRECT) return;
  constexpr SDL_FingerID kIdMask = 0xFFFFFF;
  // The mask keeps the number within an int, and the 1 keeps it off the mouse's 0: finger 0
  // becomes 1.
  const int id = 1 + static_cast<int>(event.fingerId & kIdMask);
  // SDL gives fingers as fractions of the window: 0.5 across 800 points is 400, in the same unit
  // as the mouse.
  const Vec2 position = window.ToCanvas(Vec2(event.x, event.y) * window.SizeInPoints());
  if (event.type == SDL_FINGERUP) {
    input.PointerUp(position, id);
  } else if (event.type == SDL_FINGERMOTION) {
    input.PointerMove(position, id);
  } else if (kCanvasRect.Contains(position)) {
    input.PointerDown(position, id);
  }
}

void InputTranslator::TranslateKey(const SDL_KeyboardEvent& event) {
  const SDL_Keycode key = event.keysym.sym;
  // Holding Escape goes back once, while a held backspace goes on deleting.
  if (key == SDLK_ESCAPE && !event.repeat) input.BackKey();
  if (key == SDLK_BACKSPACE) input.Type("\b");
  if (key == SDLK_RETURN || key == SDLK_KP_ENTER) input.Type("\n");
  if (key == SDLK_v && (event.keysym.mod & KMOD_CTRL) && SDL_IsTextInputActive()) Paste();
}

void InputTranslator::Paste() {
  const OwnedHandle<char, SDL_free> text(SDL_GetClipboardText());
  if (text) input.Type(text.get());
}

}  // namespace ilyra
