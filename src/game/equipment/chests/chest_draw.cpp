/*
 * Picks the rows that a chest draw may come from, makes the weighted draw with its payment and
 * grants, and turns row weights into percentages for display. MakeChestDraw changes the shared
 * player record and needs ChestTable to be loaded already, while the two rate functions work only
 * from the rows they are given.
 */
#include "game/equipment/chests/chest_draw.h"

#include "game/data/ilyra_define_asset.h"
#include "game/data/record/ilyra_player_data.h"
#include "game/data/weighted_draw.h"
#include "game/framework/tables/table_manager.h"
#include "game/services/analytics/ilyra_analytics_manager.h"
#include "game/story/tips/tip_manager.h"

namespace ilyra {

ChestPool ChestDrawPool(const ChestTable& table, int groupId, bool isTutorial, int drawsCounted, int protectPeriod) {
  if (isTutorial) return {table.GetChestGroupProtectList(groupId), false};
  // The count leaves out the draw being made, hence the + 1: with a period of 10, counts 0 to 8
  // use the whole group and count 9, the tenth draw, uses the protected rows.
  if (drawsCounted + 1 < protectPeriod) return {table.GetChestGroupList(groupId), false};
  return {table.GetChestGroupProtectList(groupId), true};
}

const ChestData* MakeChestDraw(int groupId, bool isTutorial) {
  const ChestTable* table = LoadedTable<ChestTable>();
  if (!table) return nullptr;
  IlyraPlayerData& player = IlyraPlayerData::instance();
  const IlyraDefineAsset& tuning = IlyraDefineAsset::instance();
  if (!isTutorial && player.Violet < tuning.gachaCost) {
    Log::Error("MakeChestDraw: the draw can't be paid, Violet={}", player.Violet);
    return nullptr;
  }
  const ChestPool pool =
      ChestDrawPool(*table, groupId, isTutorial, player.GetChestConutByGroup(groupId), tuning.chestCountProtect);
  const ChestData* drawn = DrawByWeight(pool.rows, &ChestData::weight);
  if (!drawn) {
    Log::Error("MakeChestDraw: nothing to draw, groupId={}", groupId);
    return nullptr;
  }
  IlyraAnalyticsManager::LogGetChest(std::to_string(drawn->itemId));
  if (!isTutorial) player.Violet -= tuning.gachaCost;
  player.AddItemCount(drawn->itemId, drawn->count);
  player.AddItemCount(kChestExtraItemId, kChestExtraItemAmount);
  TipManager::instance().CheckPartnerCardState();
  // The tutorial's draw is reported here too, with isPity false although it came from the
  // protected rows.
  player.UpdateChestConutByGroup(groupId, 1, pool.isPity);
  // Saved last, so that one save holds the payment, both grants and the new count.
  IlyraPlayerData::SaveToStorage(true);
  return drawn;
}

int ChestRankRate(const ChestTable::Rows& group, int rank) {
  const int total = TotalWeight(group, &ChestData::weight);
  if (total <= 0) return 0;
  int share = 0;
  for (const ChestData* row : group) {
    if (row->rank == rank) share += row->weight;
  }
  // The cast cuts the fraction off, so half a percent is added first: 2 of 3 gives 0.6717 and
  // shows 67, 1 of 3 gives 0.3383 and shows 33.
  return static_cast<int>((static_cast<float>(share) / static_cast<float>(total) + 0.005f) * 100.0f);
}

float ChestRowRate(const ChestTable::Rows& group, const ChestData& row) {
  const int total = TotalWeight(group, &ChestData::weight);
  return total > 0 ? static_cast<float>(row.weight) / static_cast<float>(total) * 100.0f : 0;
}

}  // namespace ilyra
