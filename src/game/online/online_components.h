#pragma once

#include "engine/scene/component_type.h"

namespace ilyra {

// Declares the function that registers the online components with a component registry.
void RegisterOnlineComponents(ComponentRegistry& registry);

}  // namespace ilyra
