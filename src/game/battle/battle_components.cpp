/*
 * Adds the component types of the battle, its realms, reward drops and screens to the registry it
 * is given. It keeps no state, so a new battle component needs only its line here and the header
 * that declares it.
 */
#include "game/battle/battle_components.h"

#include "game/battle/battle_scene.h"
#include "game/battle/realms/realm_finder.h"
#include "game/battle/realms/realm_touch_ui.h"
#include "game/battle/rewards/coin_dropout.h"
#include "game/battle/screens/ilyra_skill_cutin_ui.h"
#include "game/battle/screens/quest_clear_ui.h"
#include "game/battle/screens/retire_ui.h"

namespace ilyra {

void RegisterBattleComponents(ComponentRegistry& registry) {
  registry.Add<BattleScene>();
  registry.Add<RealmFinder, RealmTouchUI>();
  registry.Add<CoinDropout>();
  registry.Add<VioletDropout>();
  registry.Add<ItemDropout>();
  registry.Add<ChestDropout>();
  registry.Add<QuestClearUI>();
  registry.Add<IlyraSkillCutinUI>();
  registry.Add<CameraFadeUI>();
  registry.Add<RetireUI>();
}

}  // namespace ilyra
