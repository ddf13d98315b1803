#include "game/home/home_components.h"

#include "game/home/menu/menu_ui_v3.h"

namespace ilyra {

void RegisterHomeComponents(ComponentRegistry& registry) { registry.Add<MenuUIv3>(); }

}  // namespace ilyra
