#pragma once

#include <memory>
#include <string_view>

#include "platform/desktop/vorbis.h"
#include "platform/graphics/bitmap.h"

namespace ilyra {

struct MovieFrame {
  Bitmap picture;
  // When it is due, from the start of the movie.
  double seconds = 0;
};

// The libraries that decode movies take longer to load than the rest of the game, so the decoder is a module of its
// own beside the executable, opened when the first movie plays.
class MovieDecoder {
 public:
  virtual ~MovieDecoder() = default;
  // Appends the sound that lies up to the next picture in the file, in the format of the mix. False at the end, which
  // is also where the file is damaged.
  virtual bool ReadFrame(MovieFrame& frame, Samples& sound) = 0;
};

inline constexpr char kMovieModule[] = "ilyra-movie.so";
inline constexpr char kMovieModuleEntry[] = "IlyraOpenMovie";

// The module's one entry. The caller owns the decoder and keeps the file's bytes for it. Null for a file that is not an
// MP4 with a picture.
extern "C" MovieDecoder* IlyraOpenMovie(std::string_view file);

}  // namespace ilyra
