#include "game/battle/battle_scene.h"

#include "engine/scene/declare.h"

namespace ilyra {

ILYRA_DECLARE(BattleScene) {}

}  // namespace ilyra
