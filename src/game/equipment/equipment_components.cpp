#include "game/equipment/equipment_components.h"

namespace ilyra {

void RegisterEquipmentComponents(ComponentRegistry& registry) { registry.Add<>(); }

}  // namespace ilyra
