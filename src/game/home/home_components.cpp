#include "game/home/home_components.h"

namespace ilyra {

void RegisterHomeComponents(ComponentRegistry& registry) { registry.Add<>(); }

}  // namespace ilyra
