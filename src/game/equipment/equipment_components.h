/*
 * Declares the one call that registers the equipment screens' components.
 */
#pragma once

#include "engine/scene/component_type.h"

namespace ilyra {

void RegisterEquipmentComponents(ComponentRegistry& registry);

}  // namespace ilyra
