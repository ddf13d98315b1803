#pragma once

#include "engine/core/color.h"
#include "engine/core/enum_names.h"
#include "engine/host/asset_source.h"

namespace ilyra {

// The whole picture fits inside the window, or covers it and is cut at two edges; either way it keeps its shape.
ILYRA_ENUM(MovieScaling, AspectFit, AspectFill);

// What shows around the picture, and how large it is.
struct MovieFraming {
  Color bgColor = palette::kBlack;
  MovieScaling scaling = MovieScaling::AspectFit;
};

class Video {
 public:
  virtual ~Video() = default;
  // Plays an MP4 over the whole window, from the end of this frame until it ends or the player taps it away. No
  // frames are run meanwhile, so game time stands still. A broken file is logged and skipped.
  // No playback controls are drawn over it.
  virtual void PlayFullScreen(const AssetFile& movie, const MovieFraming& framing) = 0;
};

}  // namespace ilyra
