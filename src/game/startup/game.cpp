/*
 * Builds the game in a fixed order: the full component registry goes into the engine's
 * constructor, then the hooks are filled, and only then is the first scene loaded.
 */
#include "game/startup/game.h"

#include "game/battle/battle_components.h"
#include "game/combat/combat_components.h"
#include "game/equipment/equipment_components.h"
#include "game/framework/framework_components.h"
#include "game/home/home_components.h"
#include "game/online/online_components.h"
#include "game/services/services_components.h"
#include "game/startup/startup_components.h"
#include "game/startup/wiring.h"
#include "game/story/story_components.h"
#include "game/widgets/widgets_components.h"

namespace ilyra {

ComponentRegistry GameComponents() {
  ComponentRegistry registry;
  RegisterFrameworkComponents(registry);
  RegisterServicesComponents(registry);
  RegisterWidgetsComponents(registry);
  RegisterStoryComponents(registry);
  RegisterCombatComponents(registry);
  RegisterBattleComponents(registry);
  RegisterEquipmentComponents(registry);
  RegisterOnlineComponents(registry);
  RegisterHomeComponents(registry);
  RegisterStartupComponents(registry);
  return registry;
}

Game::Game(Host& host, uint64_t seed, std::string_view firstScene) : runningEngine(host, GameComponents(), seed) {
  FillHooks();
  // Comes after FillHooks because a scene may need a hook as it runs: the logo scene reports a
  // failed load through onSceneFailed.
  if (!firstScene.empty()) Scenes::current().Load(firstScene);
}

}  // namespace ilyra
