#include "game/startup/wiring.h"

#include "game/data/record/ilyra_player_data.h"
#include "game/framework/framework_hooks.h"

namespace ilyra {

void FillHooks() {
  // The framework.
  FrameworkHooks::instance().saveRecord = [] { IlyraPlayerData::SaveToStorage(false); };
}

}  // namespace ilyra
