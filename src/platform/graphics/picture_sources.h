#pragma once

#include <librsvg/rsvg.h>

#include <mutex>
#include <string>

#include "platform/common/owned_handle.h"
#include "platform/graphics/image_store.h"
#include "platform/graphics/sheet_measures.h"

namespace ilyra {

// An SVG file. It is parsed when it is first drawn, and that one parse serves all its parts. Thread-safe.
class SvgDocument {
 public:
  // Reads no more than the root element's attributes; null when the file is not a well-formed SVG with a size.
  static std::shared_ptr<SvgDocument> Open(SharedBytes bytes);
  SvgDocument(SharedBytes bytes, Vec2 size, Insets border) : size(size), border(border), bytes(std::move(bytes)) {}

  PartBounds MeasureParts() const;
  // Draws `box` of the part, or with an empty name of the whole file. What librsvg refuses stays transparent.
  Bitmap Rasterise(const std::string& part, const Rect& box, float scale);

  const Vec2 size;
  const Insets border;

 private:
  using Handle = OwnedHandle<RsvgHandle, g_object_unref>;
  Handle Parse() const;

  const SharedBytes bytes;
  std::mutex sheetMutex;
  Handle sheet;
};

class SvgSource : public ImageSource {
 public:
  SvgSource(ImageKind kind, std::shared_ptr<SvgDocument> document, std::string part, const Rect& box)
      : ImageSource(kind, box.size()), document(std::move(document)), part(std::move(part)), box(box) {}
  Bitmap Rasterise(float scale) const override { return document->Rasterise(part, box, scale); }

 private:
  std::shared_ptr<SvgDocument> document;
  std::string part;
  Rect box;
};

// One pixel of the file is one canvas unit.
class PngSource : public ImageSource {
 public:
  // Reads the header only; null when the file is not a PNG.
  static std::shared_ptr<PngSource> Open(SharedBytes bytes);
  PngSource(SharedBytes bytes, Vec2 size) : ImageSource(ImageKind::Picture, size), bytes(std::move(bytes)) {}
  Bitmap Rasterise(float scale) const override;

 private:
  SharedBytes bytes;
};

}  // namespace ilyra
