#include "platform/graphics/sdl.h"

#include <fmt/core.h>
#include <link.h>

#include <dlfcn.h>

#include <cstdlib>
#include <stdexcept>

namespace ilyra {
namespace {

// The leak checker makes its report at exit, and what a library that was unloaded before then keeps has no name it
// could be passed over by. So a checked build keeps the GL driver, which SDL loads and unloads, to the end.
void KeepLoadedLibrariesForTheLeakChecker() {
#if defined(__has_feature)
#if __has_feature(address_sanitizer)
  dl_iterate_phdr(
      [](dl_phdr_info* library, size_t, void*) {
        if (*library->dlpi_name) dlopen(library->dlpi_name, RTLD_NOW | RTLD_NOLOAD | RTLD_NODELETE);
        return 0;
      },
      nullptr);
#endif
#endif
}

}  // namespace

void ThrowSdlError(std::string_view failure) {
  throw std::runtime_error(fmt::format("{}: {}", failure, SDL_GetError()));
}

void KeepTheGlDriversCacheOff() {
  constexpr bool kUnlessSet = false;
  setenv("MESA_SHADER_CACHE_DISABLE", "true", kUnlessSet);
  // The name that drivers before 2022 read.
  setenv("MESA_GLSL_CACHE_DISABLE", "true", kUnlessSet);
}

SdlVideo::SdlVideo(const char* drivers) {
  SDL_SetHintWithPriority(SDL_HINT_VIDEODRIVER, drivers, SDL_HINT_OVERRIDE);
  if (SDL_InitSubSystem(SDL_INIT_VIDEO) != 0) ThrowSdlError("No display could be opened");
}

SdlVideo::~SdlVideo() { SDL_QuitSubSystem(SDL_INIT_VIDEO); }

SdlRenderer CreateOpenGlRenderer(SDL_Window* window, bool waitForDisplay) {
  SDL_SetHint(SDL_HINT_RENDER_DRIVER, "opengl");
  // Naming a driver switches batching off unless it is asked for.
  SDL_SetHint(SDL_HINT_RENDER_BATCHING, "1");
  const Uint32 flags = SDL_RENDERER_ACCELERATED | SDL_RENDERER_TARGETTEXTURE;
  SdlRenderer renderer(SDL_CreateRenderer(window, -1, flags | (waitForDisplay ? SDL_RENDERER_PRESENTVSYNC : 0)));
  if (!renderer) ThrowSdlError("OpenGL is not available");
  KeepLoadedLibrariesForTheLeakChecker();
  return renderer;
}

SdlTexture CreateTexture(SDL_Renderer* renderer, SDL_TextureAccess access, PixelSize size) {
  SdlTexture texture(SDL_CreateTexture(renderer, SDL_PIXELFORMAT_ARGB8888, access, size.x, size.y));
  if (!texture) ThrowSdlError("A texture could not be made");
  SDL_SetTextureScaleMode(texture.get(), SDL_ScaleModeLinear);
  SDL_SetTextureBlendMode(texture.get(), SDL_BLENDMODE_NONE);
  return texture;
}

SdlSurface ViewAsSurface(Bitmap& bitmap) {
  return SdlSurface(SDL_CreateRGBSurfaceWithFormatFrom(bitmap.pixels.data(), bitmap.size.x, bitmap.size.y, 32,
                                                       bitmap.pitch(), SDL_PIXELFORMAT_ARGB8888));
}

}  // namespace ilyra
