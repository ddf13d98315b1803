#pragma once

#include <array>
#include <optional>

#include "engine/render/text.h"
#include "engine/ui/button.h"
#include "game/data/dropgroup_type.h"
#include "game/data/tables/item_table.h"
#include "game/data/tables/platinum_trial_reward_table.h"
#include "game/data/tables/rank_reward_table.h"
#include "game/framework/screens/ilyra_ui_base.h"
#include "game/widgets/rewards/ranking_reward_unit.h"

namespace ilyra {

// The three slots of a reward; only those of type item pay.
struct RankingRewardSlots {
  std::array<DropgroupType, 3> types{};
  std::array<int, 3> itemids{};
  std::array<int, 3> counts{};
};

// Pays the day's treasure and lists what it gave. Everything is granted, and the treasure marked as opened, in one
// step before the first icon loads, so that neither a missing icon nor an early close can lose or repeat a reward.
class RankingRewardUI : public IlyraUIBase {
  ILYRA_COMPONENT(RankingRewardUI, IlyraUIBase);

 public:
  static constexpr const char* PATH_ASSET = "UI/ui_rankingReward";
  static constexpr std::string_view RANKING_GET_REWARD_TITLE_TRIAL = "RANKING_GET_REWARD_TITLE_TRIAL";
  static constexpr std::string_view UI_ITEMICON = "ItemIcon/ui_itemicon";
  static constexpr std::string_view formatCountStr = "x {0}";

  void Setup(const PlatinumTrialRewardData& row);
  void OnClickCloseBtn() override;

  int updateSp = 0;

 protected:
  virtual Routine StartSetUI();
  // What the player got of a slot that paid; slots count from 1.
  struct Granted {
    int slot = 0;
    ItemData item;
    int count = 0;
  };
  // In slot order.
  std::vector<Granted> Grant(const RankingRewardSlots& slots);
  Routine ListRewards(std::vector<Granted> granted);

  Ref<Text> textTitle;
  RankingRewardSlots slots;
  bool isDailyTreasure = false;

 private:
  Ref<RankingRewardUnit> unit;
  Ref<Object> content;
  Ref<Button> btnConfirm;
};

// Pays, once, what the player's rank on the last ranking day earned.
class RankingRankRewardUI : public RankingRewardUI {
  ILYRA_COMPONENT(RankingRankRewardUI, RankingRewardUI);

 public:
  static constexpr const char* PATH_ASSET = "UI/ui_rankingRankReward";
  static constexpr std::string_view RANKING_GET_REWARD_TITLE_RANK = "RANKING_GET_REWARD_TITLE_RANK";

  void Setup(int rank, const RankRewardData& row);

 private:
  Routine StartSetUI() override;
};

}  // namespace ilyra
