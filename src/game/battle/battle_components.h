/*
 * Declares the call that adds the battle's component types to a registry.
 */
#pragma once

#include "engine/scene/component_type.h"

namespace ilyra {

void RegisterBattleComponents(ComponentRegistry& registry);

}  // namespace ilyra
