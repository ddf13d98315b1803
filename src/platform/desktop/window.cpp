#include "platform/desktop/window.h"

#include <cstdlib>

#include "platform/desktop/application.h"
#include "platform/graphics/letterbox.h"
#include "platform/graphics/svg_pictures.h"

namespace ilyra {
namespace {

// Leaves room for the title bar.
constexpr float kShareOfScreen = 0.9f;
constexpr PixelSize kSmallestSize{180, 320};
constexpr float kIconPixels = 128;

SdlWindow OpenWindow() {
  // A game of taps should neither hold off the compositor nor lose the click that gives it the focus.
  SDL_SetHint(SDL_HINT_VIDEO_X11_NET_WM_BYPASS_COMPOSITOR, "0");
  SDL_SetHint(SDL_HINT_MOUSE_FOCUS_CLICKTHROUGH, "1");
  SDL_SetHint(SDL_HINT_TOUCH_MOUSE_EVENTS, "0");
  SDL_SetHint(SDL_HINT_IME_SUPPORT_EXTENDED_TEXT, "1");
  // Closing the window comes only as a window event, which the game may answer with a question; a quit event is then a
  // signal, which quits at once.
  SDL_SetHint(SDL_HINT_QUIT_ON_LAST_WINDOW_CLOSE, "0");

  Vec2 room = kCanvasSize;
  if (SDL_Rect screen; SDL_GetDisplayUsableBounds(0, &screen) == 0) {
    room = {std::min(room.x, kShareOfScreen * static_cast<float>(screen.w)),
            std::min(room.y, kShareOfScreen * static_cast<float>(screen.h))};
  }
  const SDL_Rect fitted = FitInto(room, kCanvasSize);
  SdlWindow window(SDL_CreateWindow(kApplicationName, SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, fitted.w,
                                    fitted.h, SDL_WINDOW_OPENGL | SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI));
  if (!window) ThrowSdlError("The window could not be opened");
  SDL_SetWindowMinimumSize(window.get(), kSmallestSize.x, kSmallestSize.y);
  return window;
}

// SDL wants an icon's colours as they are, not multiplied by their opacity.
void DivideByOpacity(Bitmap& bitmap) {
  for (uint32_t& pixel : bitmap.pixels) {
    const uint32_t alpha = pixel >> 24;
    const auto channel = [&](int shift) { return (pixel >> shift & 0xFF) * 255 / alpha << shift; };
    if (alpha > 0) pixel = alpha << 24 | channel(16) | channel(8) | channel(0);
  }
}

}  // namespace

void ShowStartupFailure(const std::string& text) {
  const auto isSet = [](const char* name) { return std::getenv(name) && *std::getenv(name); };
  if (!isSet("DISPLAY") && !isSet("WAYLAND_DISPLAY")) return;
  SDL_ShowSimpleMessageBox(SDL_MESSAGEBOX_ERROR, kApplicationName, text.c_str(), nullptr);
}

Window::Window() : window(OpenWindow()), sdl(CreateOpenGlRenderer(window.get(), true)) { SetTextInput(std::nullopt); }

PixelSize Window::SizeInPixels() const {
  PixelSize size;
  SDL_GL_GetDrawableSize(window.get(), &size.x, &size.y);
  return size;
}

Vec2 Window::SizeInPoints() const {
  PixelSize size;
  SDL_GetWindowSize(window.get(), &size.x, &size.y);
  return size;
}

Vec2 Window::ToCanvas(Vec2 point) const { return Letterbox(SizeInPoints()).ToCanvas(point); }

void Window::SetIcon(const AssetFile& picture) {
  ImageStore images;
  const std::optional<PictureInfo> icon = SvgPictures(images).Open(picture, "");
  if (!icon) return;
  Bitmap bitmap = images.Find(icon->image)->Rasterise(kIconPixels / icon->size.x);
  DivideByOpacity(bitmap);
  SDL_SetWindowIcon(window.get(), ViewAsSurface(bitmap).get());
}

void Window::SetTextInput(std::optional<Rect> field) {
  if (!field) return SDL_StopTextInput();
  const Letterbox letterbox(SizeInPoints());
  SDL_Rect place = letterbox.ToArea(*field);
  place.x += letterbox.area.x;
  place.y += letterbox.area.y;
  SDL_SetTextInputRect(&place);
  SDL_StartTextInput();
}

}  // namespace ilyra
