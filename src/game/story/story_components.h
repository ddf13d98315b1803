/*
 * Declares the one call that registers the story's component types.
 */
#pragma once

#include "engine/scene/component_type.h"

namespace ilyra {

void RegisterStoryComponents(ComponentRegistry& registry);

}  // namespace ilyra
