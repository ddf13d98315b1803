/*
 * Offers one call that adds the widgets' components to a registry.
 */
#pragma once

#include "engine/scene/component_type.h"

namespace ilyra {

void RegisterWidgetsComponents(ComponentRegistry& registry);

}  // namespace ilyra
