/*
 * Wraps SVG source in an in-memory asset, so that a test can hand over a picture without a file on
 * disk.
 */
#pragma once

#include <fmt/core.h>

#include "engine/host/asset_source.h"

namespace ilyra {

inline AssetFile FileOf(std::string bytes) { return {"test.svg", std::make_shared<std::string>(std::move(bytes))}; }

// A picture of 100 x 100.
inline AssetFile SvgOf(std::string_view body, std::string_view rootAttributes = "") {
  return FileOf(
      fmt::format("<svg xmlns='http://www.w3.org/2000/svg' width='100' height='100' viewBox='0 0 100 100' {}>{}</svg>",
                  rootAttributes, body));
}

}  // namespace ilyra
