#include "game/widgets/widgets_components.h"

#include "game/widgets/dialogs/common_cost_info_ui.h"

namespace ilyra {

void RegisterWidgetsComponents(ComponentRegistry& registry) { registry.Add<CommonInfoUI, CommonCostInfoUI>(); }

}  // namespace ilyra
