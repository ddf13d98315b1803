#pragma once

#include <cstdint>
#include <optional>
#include <string_view>

#include "engine/core/geometry.h"
#include "engine/host/asset_source.h"

namespace ilyra {

// Names a picture or a glyph to the renderer. `Solid` is plain white.
enum class ImageId : uint32_t { Solid = 0 };

struct PictureInfo {
  ImageId image = ImageId::Solid;
  Vec2 size{0, 0};
  // The edges that don't stretch when the picture is nine-sliced.
  Insets border;
  // For a part of a sheet, its top left corner in the sheet's own coordinates (y down).
  Vec2 sheetOffset{0, 0};
};

class Pictures {
 public:
  virtual ~Pictures() = default;
  // Measures an SVG or PNG file, or the top-level group `part` of an SVG, and begins to rasterise it on a worker.
  // Nothing when the file is broken or the part is missing or draws nothing. Parts of one sheet share their `bytes`.
  virtual std::optional<PictureInfo> Open(const AssetFile& file, std::string_view part) = 0;
  // Whether drawing it now would show it.
  virtual bool IsReady(ImageId image) const = 0;
  virtual void Close(ImageId image) = 0;
};

}  // namespace ilyra
