#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/scene/asset.h"

namespace ilyra {

// The parts of a cut-out figure, as read from its SVG. Coordinates have y pointing up.
struct RigSheet {
  struct Part {
    std::string name;
    std::optional<size_t> parent;
    // The joint at rest, from the parent's joint or else from the figure's origin.
    Vec2 position{0, 0};
    // Null for a bare joint.
    PictureRef picture;
    // Where the picture lies around the joint.
    Rect box;
    // Empty for a part of every skin.
    std::string skin;
    bool isHidden = false;
    bool isAdditive = false;
  };

  // `palette` lists colour swaps, "#RRGGBB=#RRGGBB". Throws a `ContentError` for whatever is wrong.
  static RigSheet Load(std::string_view path, std::string_view palette);

  // From back to front.
  std::vector<Part> parts;
  // The indices of all parts, each after its parent's.
  std::vector<size_t> parentsFirst;
};

}  // namespace ilyra
