#pragma once

#include <SDL.h>

#include <string_view>

#include "platform/common/owned_handle.h"
#include "platform/graphics/bitmap.h"

namespace ilyra {

using SdlWindow = OwnedHandle<SDL_Window, SDL_DestroyWindow>;
using SdlRenderer = OwnedHandle<SDL_Renderer, SDL_DestroyRenderer>;
using SdlTexture = OwnedHandle<SDL_Texture, SDL_DestroyTexture>;
using SdlSurface = OwnedHandle<SDL_Surface, SDL_FreeSurface>;

// Throws a `std::runtime_error` that says "<failure>: <SDL's reason>".
[[noreturn]] void ThrowSdlError(std::string_view failure);

// Keeps SDL's video running, with one of the comma-separated drivers. Throws when none of them works.
class SdlVideo {
 public:
  explicit SdlVideo(const char* drivers);
  ~SdlVideo();
  SdlVideo(const SdlVideo&) = delete;
  SdlVideo& operator=(const SdlVideo&) = delete;
};

// Keeps the GL driver from writing its cache of compiled shaders under the home folder: the game writes nothing
// outside its data folder, and its few small shaders compile in a moment. A player who sets the driver's own
// variable keeps the cache. Call it first thing in `main`, before any thread that might read the environment starts.
void KeepTheGlDriversCacheOff();

// These throw when they fail.
SdlRenderer CreateOpenGlRenderer(SDL_Window* window, bool waitForDisplay);
// In the format of a `Bitmap`, filtered, and drawn without blending.
SdlTexture CreateTexture(SDL_Renderer* renderer, SDL_TextureAccess access, PixelSize size);

// A surface that shows the bitmap's own pixels.
SdlSurface ViewAsSurface(Bitmap& bitmap);

}  // namespace ilyra
