/*
 * Hands the component types of the weapon, bag, shop, chest, exchange and ad screens to the
 * engine's registry in one call, so the caller needs none of their headers.
 */
#include "game/equipment/equipment_components.h"

#include "game/equipment/ads/ads_ui.h"
#include "game/equipment/ads/offline_reward_ui.h"
#include "game/equipment/bag/bag_ui.h"
#include "game/equipment/chests/chest_proportion_ui.h"
#include "game/equipment/chests/shop_chest_ui.h"
#include "game/equipment/exchange/trade_ui.h"
#include "game/equipment/shop/shop_pack_window_ui.h"
#include "game/equipment/shop/shop_ui.h"
#include "game/equipment/weapons/dismantling_ui.h"
#include "game/equipment/weapons/equip_ui.h"
#include "game/equipment/weapons/weapon_change_ui.h"
#include "game/equipment/weapons/weapon_info_widgets.h"
#include "game/equipment/weapons/weapon_ui.h"

namespace ilyra {

void RegisterEquipmentComponents(ComponentRegistry& registry) {
  // Rows and helper components are listed as well as the windows they belong to, as TradeItemUI is
  // beside TradeUI. A new component of these screens needs its header included above and its name
  // added here.
  registry.Add<WeaponUI, DismantlingUI, DismantlingUiUnit, WeaponSkillDesc, WeaponEvoItemDesc, WeaponItemInfoUI,
               WeaponUIElementImage, EquipUI, EquipItemUI, EquipUIDragHandle, WeaponChangeUI,
               WeaponChangeUIItemController, WeaponChangeUIScrollItem, BagUI, BagUIItem, ShopUI, ShopItemUIBase,
               ShopPackWindowUI, ShopChestUI, ShopChestMob, ShopChestUIAnimEvent, ChestProportionUI,
               ChestProportionUIItem, TradeUI, TradeItemUI, AdsUI, OfflineRewardUI>();
}

}  // namespace ilyra
