#pragma once

#include <optional>
#include <string>

#include "engine/host/asset_source.h"
#include "platform/graphics/sdl.h"

namespace ilyra {

// The game's resizable window, with its OpenGL renderer. SDL's video must be running.
class Window {
 public:
  // Opens as large as fits the screen, up to the canvas's own size. Throws when there is no OpenGL.
  Window();

  SDL_Renderer* renderer() const { return sdl.get(); }
  // On a dense display this is more than the size in the points that events are given in.
  PixelSize SizeInPixels() const;
  Vec2 SizeInPoints() const;
  Vec2 ToCanvas(Vec2 point) const;

  void SetIcon(const AssetFile& picture);
  // Lets the input method compose text next to that place on the canvas, or with nothing turns it off.
  void SetTextInput(std::optional<Rect> field);

 private:
  SdlWindow window;
  SdlRenderer sdl;
};

// For a player who started the game from the desktop, where no terminal shows why it did not start: the text in a
// message box, which returns once it is dismissed. Without a display it does nothing.
void ShowStartupFailure(const std::string& text);

}  // namespace ilyra
