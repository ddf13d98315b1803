#pragma once

#include "engine/core/enum_names.h"

namespace ilyra {

ILYRA_ENUM(Ease, linear, step, inSine, outSine, inOutSine, inQuad, outQuad, inOutQuad, inCubic, outCubic, inOutCubic,
           inQuart, outQuart, inOutQuart, inExpo, outExpo, inOutExpo, inCirc, outCirc, inOutCirc, inBack, outBack,
           inOutBack, inElastic, outElastic, inOutElastic, inBounce, outBounce, inOutBounce);

// Shapes a progress from 0 to 1. Both ends are met exactly; in between, some easings overshoot.
float Eased(Ease ease, float progress);

}  // namespace ilyra
