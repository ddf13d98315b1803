/*
 * Declares the call that registers the menu and home components.
 */
#pragma once

#include "engine/scene/component_type.h"

namespace ilyra {

void RegisterHomeComponents(ComponentRegistry& registry);

}  // namespace ilyra
