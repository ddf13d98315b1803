#include "game/battle/battle_components.h"

namespace ilyra {

void RegisterBattleComponents(ComponentRegistry& registry) { registry.Add<>(); }

}  // namespace ilyra
