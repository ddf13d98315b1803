/*
 * Declares the single entry point that registers the combat components.
 */
#pragma once

#include "engine/scene/component_type.h"

namespace ilyra {

void RegisterCombatComponents(ComponentRegistry& registry);

}  // namespace ilyra
