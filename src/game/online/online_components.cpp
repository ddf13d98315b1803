#include "game/online/online_components.h"

namespace ilyra {

void RegisterOnlineComponents(ComponentRegistry& registry) { registry.Add<>(); }

}  // namespace ilyra
