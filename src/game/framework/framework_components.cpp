/*
 * Hands the framework's component types to the caller's registry, one call for each area:
 * localization, resources, scenes, screens, sound and developer tools.
 */
#include "game/framework/framework_components.h"

#include "game/framework/localization/localized_widgets.h"
#include "game/framework/resources/garbage_collector.h"
#include "game/framework/resources/object_pool_manager.h"
#include "game/framework/scenes/loading_screens.h"
#include "game/framework/scenes/scene_manager.h"
#include "game/framework/screens/menu_panel.h"
#include "game/framework/screens/ui_manager.h"
#include "game/framework/sound/sound_manager.h"
#include "game/framework/utility/developer_panels.h"

namespace ilyra {

void RegisterFrameworkComponents(ComponentRegistry& registry) {
  // LocalizationText derives from the engine's Text, which is not added here.
  registry.Add<LocalizationManager, LocalizationText, IlyraLocalizationText, LocalizationImage>();
  registry.Add<ResourceManager, GarbageCollector, ObjectPoolData>();
  registry.Add<SceneManager, LoadingUI, FirstLoadingUI>();
  // The base class IlyraUIBase is added as a type of its own; a screen built on it, such as
  // WeaponUI, is not covered by that.
  registry.Add<UIManager, IlyraUIBase, MenuPanel>();
  registry.Add<SoundManager>();
  registry.Add<DebugManager, TestCanvas, TestFocus>();
}

}  // namespace ilyra
