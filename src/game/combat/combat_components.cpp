#include "game/combat/combat_components.h"

#include "game/combat/effects/effect_components.h"

namespace ilyra {

void RegisterCombatComponents(ComponentRegistry& registry) { RegisterEffectComponents(registry); }

}  // namespace ilyra
