/*
 * Declares the single entry point that registers the effect components.
 */
#pragma once

#include "engine/scene/component_type.h"

namespace ilyra {

void RegisterEffectComponents(ComponentRegistry& registry);

}  // namespace ilyra
