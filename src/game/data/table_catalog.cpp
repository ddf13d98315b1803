/*
 * Names the table classes in hand-written template lists and turns each class into the `TableType`
 * that stands for it at run time. The order of the arguments is the order of the vector that comes
 * back. The lookup by name walks the full list, so a table that stands only in one of the other
 * lists can't be found by its name. Nothing is kept between calls: each call builds its vector
 * anew.
 */
#include "game/data/table_catalog.h"

#include "game/data/tables/area_table.h"
#include "game/data/tables/chapter_table.h"
#include "game/data/tables/character_table.h"
#include "game/data/tables/chest_table.h"
#include "game/data/tables/dialog_table.h"
#include "game/data/tables/dropgroup_table.h"
#include "game/data/tables/exchange_table.h"
#include "game/data/tables/flag_table.h"
#include "game/data/tables/god_realm_table.h"
#include "game/data/tables/index_dialog_table.h"
#include "game/data/tables/index_set_table.h"
#include "game/data/tables/interval_table.h"
#include "game/data/tables/item_table.h"
#include "game/data/tables/level_table.h"
#include "game/data/tables/map_table.h"
#include "game/data/tables/mob_group_table.h"
#include "game/data/tables/mob_stats_table.h"
#include "game/data/tables/mob_table.h"
#include "game/data/tables/offline_reward_table.h"
#include "game/data/tables/partner_collect_table.h"
#include "game/data/tables/partner_rankup_table.h"
#include "game/data/tables/partner_table.h"
#include "game/data/tables/platinum_trial_reward_table.h"
#include "game/data/tables/platinum_trial_table.h"
#include "game/data/tables/quest_table.h"
#include "game/data/tables/rank_reward_table.h"
#include "game/data/tables/realm_table.h"
#include "game/data/tables/section_table.h"
#include "game/data/tables/shop_table.h"
#include "game/data/tables/skill_table.h"
#include "game/data/tables/story_table.h"
#include "game/data/tables/tutorial_table.h"
#include "game/data/tables/weapon_stat_table.h"
#include "game/data/tables/weapon_table.h"

namespace ilyra {
namespace {

// The pack expands in the order of its arguments, so `TypesOf<AreaTable, QuestTable>()` gives the
// entry of `AreaTable` first. A class named twice would give two entries.
template <class... Tables>
std::vector<TableType> TypesOf() {
  return {TableType::Of<Tables>()...};
}

}  // namespace

// Kept in the order of the includes above, so the two can be compared line by line when a table is
// added.
std::vector<TableType> AllTables() {
  return TypesOf<AreaTable, ChapterTable, CharacterTable, ChestTable, DialogTable, DropgroupTable, ExchangeTable,
                 FlagTable, GodRealmTable, IndexDialogTable, IndexSetTable, IntervalTable, ItemTable, LevelTable,
                 MapTable, MobGroupTable, MobStatsTable, MobTable, OfflineRewardTable, PartnerCollectTable,
                 PartnerRankupTable, PartnerTable, PlatinumTrialRewardTable, PlatinumTrialTable, QuestTable,
                 RankRewardTable, RealmTable, SectionTable, ShopTable, SkillTable, StoryTable, TutorialTable,
                 WeaponStatTable, WeaponTable>();
}

// This order is the order of loading, so it must not be sorted like the full list.
std::vector<TableType> StartupTables() {
  return TypesOf<AreaTable, QuestTable, MobGroupTable, MobTable, MobStatsTable, CharacterTable, SkillTable, ItemTable,
                 WeaponTable, WeaponStatTable, DropgroupTable, PartnerTable, PartnerRankupTable, PartnerCollectTable,
                 OfflineRewardTable, IndexSetTable, TutorialTable, PlatinumTrialTable, RealmTable, GodRealmTable,
                 ExchangeTable>();
}

// A table whose `Read` calls `Localized` or `Localize` has to be here, or its rows keep the old
// language. `DialogTable` stays out because it holds each language in columns of its own.
std::vector<TableType> LocalizedTables() {
  return TypesOf<AreaTable, ChapterTable, GodRealmTable, IndexDialogTable, IndexSetTable, ItemTable, MapTable, MobTable,
                 PartnerTable, RealmTable, SectionTable, SkillTable, TutorialTable, WeaponTable>();
}

// The name must match exactly, including upper and lower case.
std::optional<TableType> FindTableType(std::string_view tableName) {
  for (const TableType& type : AllTables()) {
    // Returns a copy, as the vector that holds `type` is gone once the loop is left.
    if (type.name == tableName) return type;
  }
  return std::nullopt;
}

}  // namespace ilyra
