#pragma once

#include "engine/core/enum_names.h"

namespace ilyra {

// The strength of a camera shake; the tuning constants give each its amplitude and length.
ILYRA_ENUM(ShakeCameraParam, Low, Medium, High);

}  // namespace ilyra
