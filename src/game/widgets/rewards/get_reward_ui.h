#pragma once

#include "game/data/tables/item_table.h"
#include "game/data/tables/weapon_table.h"
#include "game/framework/screens/ilyra_ui_base.h"
#include "game/widgets/rewards/ranking_reward_unit.h"

namespace ilyra {

// Lists what the player has just received, weapons first. It gives nothing itself.
class GetRewardUI : public IlyraUIBase {
  ILYRA_COMPONENT(GetRewardUI, IlyraUIBase);

 public:
  static constexpr const char* PATH_ASSET = "UI/ui_get_reward";
  static constexpr const char* UI_WEAPONICON = "WeaponIcon_S/ui_weaponicon_S";
  static constexpr const char* UI_ITEMICON = "ItemIcon/ui_itemicon";
  static constexpr const char* SOUNDFX_GET_REWARD = "lvup_general2";

  void Setup(std::vector<const WeaponData*> weapons, std::vector<RewardItemData> items);
  void OnClickCloseBtn() override;

 private:
  Routine StartSetup(std::vector<const WeaponData*> listWeaponData, std::vector<RewardItemData> listItemData);
  // Returns the place of the row's icon.
  Object& AddRow(const std::string& name, int count);

  Ref<Text> textTitle;
  Ref<RankingRewardUnit> unit;
  Ref<Object> content;
};

}  // namespace ilyra
