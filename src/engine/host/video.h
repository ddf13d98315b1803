#pragma once

#include "engine/host/asset_source.h"

namespace ilyra {

class Video {
 public:
  virtual ~Video() = default;
  // Plays an MP4 over the whole window, from the end of this frame until it ends or the player taps it away. No
  // frames are run meanwhile, so game time stands still. A broken file is logged and skipped.
  virtual void PlayFullScreen(const AssetFile& movie) = 0;
};

}  // namespace ilyra
