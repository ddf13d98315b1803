/*
 * Adds the startup folder's six components to the registry that GameComponents fills before the
 * engine is built.
 */
#include "game/startup/startup_components.h"

#include "game/startup/bootup_scene.h"
#include "game/startup/logo_scene.h"
#include "game/startup/placeholder_scenes.h"
#include "game/startup/switch_scene.h"

namespace ilyra {

void RegisterStartupComponents(ComponentRegistry& registry) {
  registry.Add<LogoScene, BootupScene, SwitchScene>();
  registry.Add<LoginScene, ChangeScene, Config>();
}

}  // namespace ilyra
