#include "game/combat/combat_components.h"

namespace ilyra {

void RegisterCombatComponents(ComponentRegistry& registry) { registry.Add<>(); }

}  // namespace ilyra
