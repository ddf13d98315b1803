#include "game/story/story_components.h"

namespace ilyra {

void RegisterStoryComponents(ComponentRegistry& registry) { registry.Add<>(); }

}  // namespace ilyra
