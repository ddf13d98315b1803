/*
 * Declares the call through which GameComponents adds the startup components.
 */
#pragma once

#include "engine/scene/component_type.h"

namespace ilyra {

void RegisterStartupComponents(ComponentRegistry& registry);

}  // namespace ilyra
