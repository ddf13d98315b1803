#include "game/services/services_components.h"

namespace ilyra {

void RegisterServicesComponents(ComponentRegistry& registry) { registry.Add<>(); }

}  // namespace ilyra
