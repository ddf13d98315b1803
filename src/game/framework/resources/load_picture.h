#pragma once

#include <string_view>

#include "engine/render/image.h"

namespace ilyra {

// Shows a picture in an image once it has loaded; until then, and for an empty path, the image is blank. Of several
// requests for one image the last wins, whichever answers first. A missing picture is logged.
void LoadPicture(Image& image, std::string_view path);

}  // namespace ilyra
