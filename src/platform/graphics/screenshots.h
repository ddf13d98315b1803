#pragma once

#include <filesystem>
#include <memory>

#include "engine/render/draw_list.h"
#include "platform/graphics/image_store.h"

namespace ilyra {

class Offscreen;

// Draws frames without a display. SDL and OpenGL are not started before the first one. Failures are thrown as
// `std::runtime_error`.
class Screenshots {
 public:
  explicit Screenshots(const ImageStore& images);
  ~Screenshots();

  // The frame as a window of that size would show it once every image has been rasterised.
  Bitmap Take(const DrawList& list, PixelSize size = kCanvasSize);
  void Save(const DrawList& list, const std::filesystem::path& png, PixelSize size = kCanvasSize);
  static void SavePng(Bitmap bitmap, const std::filesystem::path& png);

  // Of the last frame.
  int drawCalls() const;

 private:
  const ImageStore& images;
  std::unique_ptr<Offscreen> offscreen;
};

}  // namespace ilyra
