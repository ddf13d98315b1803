#pragma once

#include <span>
#include <string>

#include "engine/render/draw_list.h"
#include "platform/graphics/screenshots.h"

namespace ilyra {

class Object;

// A copy of a prepared object, or a sprite of a picture, in the scene. Throws `std::runtime_error` for anything else.
Object& Show(const std::string& path);
// A camera over every layer, unless there is one.
void EnsureCamera();

// The part of the plane that holds all that the frames draw, with a margin, but no more than a canvas of it.
Rect RegionAround(std::span<const DrawList> frames);

// That region of each frame, no larger than the canvas, over a plain ground, side by side and in rows. A faint cross
// marks the origin.
Bitmap DrawStrip(Screenshots& screenshots, std::span<const DrawList> frames, const Rect& region, Color ground);

}  // namespace ilyra
