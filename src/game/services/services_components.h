/*
 * Declares the function that adds the service components to a registry.
 */
#pragma once

#include "engine/scene/component_type.h"

namespace ilyra {

void RegisterServicesComponents(ComponentRegistry& registry);

}  // namespace ilyra
