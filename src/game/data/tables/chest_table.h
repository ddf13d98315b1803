/*
 * Declares the rewards of the chests and the table that selects them. Rows with the same `groupId`
 * make up one group, and the queries give either the whole group or the part of it with a certain
 * rank, `protect` or `showPreview`.
 */
#pragma once

#include "game/framework/tables/table_base.h"

namespace ilyra {

// One reward of a kind of chest.
struct ChestData {
  void Read(const TableRow& row);

  int id = 0;
  // Shared by all rewards of a group, unlike `id`, which is the table's key.
  int groupId = 0;
  int rank = 0;
  bool protect = false;  // It belongs to the group's pity pool.
  int itemId = 0;
  std::string prefab;  // Below "BattlePartner/".
  int count = 0;
  int weight = 0;
  bool showPreview = false;
};

class ChestTable : public Table<ChestData, &ChestData::id> {
 public:
  static constexpr std::string_view TABLE_NAME = "chest";
  static constexpr std::string_view FIELD_ID = "id";
  static constexpr std::string_view FIELD_GROUPID = "groupId";
  static constexpr std::string_view FIELD_RANK = "rank";
  static constexpr std::string_view FIELD_PROTECT = "protect";
  static constexpr std::string_view FIELD_ITEMID = "itemId";
  static constexpr std::string_view FIELD_PREFAB = "prefab";
  static constexpr std::string_view FIELD_COUNT = "count";
  static constexpr std::string_view FIELD_WEIGHT = "weight";
  static constexpr std::string_view FIELD_SHOWPREVIEW = "showPreview";

  ChestTable() : Table("ChestTable") {}

  // Queries by group go through this and the methods below, because a lookup by key takes the `id`
  // of a single reward.
  Rows GetChestGroupList(int groupId) const;
  Rows GetChestListByRank(int groupId, int rank) const;
  Rows GetChestGroupProtectList(int groupId) const;
  Rows GetChestListByShowPreview(int groupId) const;
  // True if at least one reward of the group has `showPreview` set.
  bool IsLimitChestGroup(int groupId) const;
};

}  // namespace ilyra
