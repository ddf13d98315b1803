/*
 * Adds the component classes of the menu bar and the home screens to the registry, one Add call
 * for each related group.
 */
#include "game/home/home_components.h"

#include "game/home/character/character_ui.h"
#include "game/home/character/skill_info_ui_v2.h"
#include "game/home/character/skill_unlock_ui.h"
#include "game/home/menu/menu_ui_v3.h"
#include "game/home/partners/partner_info_ui.h"
#include "game/home/partners/partner_item_ui.h"
#include "game/home/partners/partner_ui.h"
#include "game/home/realms/field_of_god_ui.h"
#include "game/home/realms/god_realm_ui.h"
#include "game/home/realms/realm_item_icon.h"
#include "game/home/realms/realm_ui.h"
#include "game/home/top/home_top_controller.h"
#include "game/home/top/home_top_ui.h"
#include "game/home/top/index_set_ui.h"
#include "game/home/top/main_story_ui.h"
#include "game/home/top/menu_ui.h"

namespace ilyra {

void RegisterHomeComponents(ComponentRegistry& registry) {
  registry.Add<MenuUIv3>();
  // A screen's parts are listed beside it: SkillInfoItemUI and SkillInfoUIRuneButton are
  // components of their own, held by SkillInfoUIv2 and its items, so they need their own entries.
  // A new component class in these folders belongs in one of these lists.
  registry.Add<CharacterUI, SkillInfoUIv2, SkillInfoItemUI, SkillInfoUIRuneButton, SkillIconUI, SkillUnlockUI>();
  registry.Add<FieldOfGodUI, FieldOfGodUiUnit, GodRealmUI, RealmItemIcon, RealmUI, RealmRandomDot>();
  registry.Add<HomeTopController, HomeTopUI, IndexSetUI, IndexSetUiUnit, MainStoryUI, MainStoryUiUnit, MenuUI>();
  registry.Add<PartnerUI, PartnerItemUI, PartnerInfoUI, PartnerDragView, VioletCoin>();
}

}  // namespace ilyra
