/*
 * Declares the call that adds the framework's component types to a registry.
 */
#pragma once

#include "engine/scene/component_type.h"

namespace ilyra {

void RegisterFrameworkComponents(ComponentRegistry& registry);

}  // namespace ilyra
